#include "standin/families/DigMap.h"

#include "messages/hub/Resources.h"
#include "messages/hub/Session.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Profiles.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr auto Length = std::chrono::hours(24 * 6);
constexpr int Dug = 1;

void CheckEvent(const DigMaps& digMaps, int eventId)
{
    if (eventId != digMaps.event.ID)
        throw Refusal("No such dig-map event");
}

// RewardIndex is a position in the event's reward list, not an ID; a spot counts as a piece when
// the reward at that position has a Collectable.
int PiecesOnMap(const DigMaps& digMaps, const ZurMap& map)
{
    return int(std::ranges::count_if(map.Spots, [&](const auto& spot) {
        return bool(digMaps.event.ZurMapRewards.At(spot->RewardIndex)->Collectable);
    }));
}

GetZurEventRes Event(StandIn& standIn, Client& client, const GetZurEventReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    DigMaps& digMaps = DigMaps::Of(standIn);
    CheckEvent(digMaps, request.EventID);
    return {.ZurEventInfo = digMaps.EventOf(account.ID)};
}

DiggSpotRes Dig(StandIn& standIn, Client& client, const DiggSpotReq& request)
{
    Account& account = standIn.accounts.Of(client);
    DigMaps& digMaps = DigMaps::Of(standIn);
    CheckEvent(digMaps, request.EventID);
    DigMaps::Digger& digger = digMaps.Of(account.ID);
    const Record<ZurMap> map = digMaps.maps.At(digger.MapIndex);
    if (!map || map->ID != request.MapID)
        throw Refusal("Not the map being dug");
    const auto spot = std::ranges::find_if(map->Spots, [&](const auto& spot) { return spot->ID == request.SpotID; });
    if (spot == map->Spots.end())
        throw Refusal("No such spot");

    // Built before the payment, so it reports the unchanged shovel count. An ended event, a spot
    // already dug or a lack of shovels gets this answer, while the unknown IDs above throw.
    const auto refuse = DiggSpotRes{.Result = false, .UserShovels = account.Resource->Shovel};
    if (digMaps.IsOver() || std::ranges::count(digger.DugSpots, request.SpotID) > 0 || account.Resource->Shovel < 1)
        return refuse;

    // A price in shovels is nothing that a shop asks, so the wallet's Charge does not know of it.
    account.Resource.Edit().Shovel -= 1;
    digger.DugSpots.Edit().push_back(request.SpotID);
    const Record<ZurMapRewards> prize = digMaps.event.ZurMapRewards.At((*spot)->RewardIndex);
    RewardInfo paid;
    switch (prize->Prize()) {
    case ZurPrize::Coins:
        paid.Coin = (*spot)->RewardValue;
        Credit(account, paid);
        break;
    case ZurPrize::Shovels:
        paid.Shovel = (*spot)->RewardValue;
        Credit(account, paid);
        break;
    case ZurPrize::Piece: {
        const int avatarId = prize->Collectable->ID;
        digger.Pieces.Edit().push_back(avatarId);
        // The new piece is already in the list, so PiecesOf counts it: with a RequiredAmount of 5,
        // the fifth piece adds the avatar. A sixth no longer matches, and the count over collected
        // keeps out a duplicate.
        for (const auto& avatar : digMaps.event.Avatars) {
            auto& collected = Profiles::Of(standIn).RecordOf(account.ID).ZurAvatars;
            if (avatar->ID == avatarId && digMaps.PiecesOf(account.ID, avatarId) == avatar->RequiredAmount
                && std::ranges::count(collected, avatarId) == 0)
                collected.Edit().push_back(avatarId);
        }
        break;
    }
    case ZurPrize::Nothing:
        break;
    }

    // The last piece of a map brings the next one, if there is one; the last map stays, dug out.
    const int found = int(std::ranges::count_if(map->Spots, [&](const auto& spot) {
        return std::ranges::count(digger.DugSpots, spot->ID) > 0
               && digMaps.event.ZurMapRewards.At(spot->RewardIndex)->Collectable;
    }));
    // With three maps, MapIndex goes from 0 to 1 to 2 and stops there, as 2 + 1 is not below 3.
    if (found >= PiecesOnMap(digMaps, *map) && digger.MapIndex + 1 < std::ssize(digMaps.maps)) {
        ++digger.MapIndex;
        // DugSpots holds spots of the current map only, so it starts empty for the next one.
        // Pieces stays, because milestones and avatars count over all maps.
        digger.DugSpots.Edit().clear();
    }
    return {.Result = true, .UserShovels = account.Resource->Shovel};
}

ClaimAvatarMilestoneRes ClaimMilestone(StandIn& standIn, Client& client, const ClaimAvatarMilestoneReq& request)
{
    Account& account = standIn.accounts.Of(client);
    DigMaps& digMaps = DigMaps::Of(standIn);
    CheckEvent(digMaps, request.EventID);
    DigMaps::Digger& digger = digMaps.Of(account.ID);
    for (const auto& milestone : digMaps.event.ZurAvatarMilestone) {
        if (milestone->ID != request.MilestoneID)
            continue;
        // A milestone counts every piece found, whatever its avatar and repeats included. The end
        // of the event is not checked here, so a milestone already reached can still be claimed
        // afterwards.
        if (std::ssize(digger.Pieces) < milestone->RequiredAmount
            || std::ranges::count(digger.ClaimedMilestones, milestone->ID) > 0)
            return {.Result = false};
        digger.ClaimedMilestones.Edit().push_back(milestone->ID);
        Credit(account, *milestone->RewardInfo);
        return {.Result = true, .RewardInfo = milestone->RewardInfo};
    }
    throw Refusal("No such milestone");
}

} // namespace

DigMaps& DigMaps::Of(StandIn& standIn)
{
    return standIn.store.Get<DigMaps>();
}

// Adds a digger at the first map when the account has none, so even a mere read through EventOf or
// PiecesOf creates one.
DigMaps::Digger& DigMaps::Of(int accountId)
{
    for (Digger& digger : Diggers.Edit())
        if (digger.AccountID == accountId)
            return digger;
    return Diggers.Edit().emplace_back(Digger{.AccountID = accountId});
}

int DigMaps::PiecesOf(int accountId, int avatarId)
{
    return int(std::ranges::count(Of(accountId).Pieces, avatarId));
}

bool DigMaps::IsOver() const
{
    return Clock::Instance->UtcNow() >= end;
}

void DigMaps::EndIn(Seconds left)
{
    end = Clock::Instance->UtcNow().addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
}

ZurEventInfo DigMaps::EventOf(int accountId)
{
    ZurEventInfo info = event;
    const Digger& digger = Of(accountId);
    // Past the end secsTo turns negative, so the remaining time is held at zero.
    info.RemainTime = std::chrono::seconds(std::max<qint64>(Clock::Instance->UtcNow().secsTo(end), 0));
    info.IsActive = !IsOver();
    info.CurrentCollectablesAmount = int(std::ssize(digger.Pieces));

    // Without a map at this index, info.ZurMap stays as the event has it.
    if (Record<ZurMap> map = maps.At(digger.MapIndex)) {
        for (auto& spot : map.Edit().Spots.Edit())
            spot.Edit().UserSpotStatus = std::ranges::count(digger.DugSpots, spot->ID) > 0 ? Dug : 0;
        info.ZurMap = map;
    }
    // Pieces beyond the requirement do not show: 7 found where 5 are needed gives 5.
    for (auto& avatar : info.Avatars.Edit())
        avatar.Edit().CurrentAmount = std::min(PiecesOf(accountId, avatar->ID), avatar->RequiredAmount);
    for (auto& milestone : info.ZurAvatarMilestone.Edit())
        milestone.Edit().Claimed = std::ranges::count(digger.ClaimedMilestones, milestone->ID) > 0;
    return info;
}

void RunDigMapEvent(StandIn& standIn)
{
    standIn.snapshotParts.push_back([&standIn](Account& account, AuthenticateRes& snapshot) {
        snapshot.ZurEventInfo = Records<ZurEventInfo>{DigMaps::Of(standIn).EventOf(account.ID)};
    });
}

void ServeDigMap(StandIn& standIn)
{
    DigMaps& digMaps = DigMaps::Of(standIn);
    digMaps.event = standIn.Data<ZurEventInfo>("dig-map.json");
    digMaps.maps = standIn.Data<Records<ZurMap>>("dig-maps.json");
    // The end is counted from this call, 24 * 6 = 144 hours ahead, and is not among the fields
    // that DigMaps serialises.
    digMaps.EndIn(Length);

    FramedServer& hub = standIn.hub;
    hub.On<GetZurEventReq>(std::bind_front(Event, std::ref(standIn)));
    hub.On<DiggSpotReq>(std::bind_front(Dig, std::ref(standIn)));
    hub.On<ClaimAvatarMilestoneReq>(std::bind_front(ClaimMilestone, std::ref(standIn)));
}

} // namespace standin
