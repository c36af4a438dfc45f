/*
 * Gives out daily missions, counts finished games towards them and pays their rewards. Current is
 * the way in for both Reply and Claim: it swaps a lapsed set for a new one before either looks at
 * it. Count works from the other side, when a room finishes, and changes sets that exist without
 * making new ones. All of them share the saved Sets and the unsaved catalogue, which the sets are
 * copied from and which Count reads again for the rules of each mission.
 */
#include "standin/families/Missions.h"

#include "engine/Clock.h"
#include "messages/hub/Resources.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Room.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

// The result is later than now even at midnight exactly, when it is the midnight a full day on, so
// a new set never starts out already over.
QDateTime NextMidnight(const QDateTime& now)
{
    return QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC);
}

// Both conditions must hold: the game must be the task's own, unless its GameID is 0, and a
// WinsOnly task also needs the player among the room's winners.
bool Fits(const DailyMissions::Task& task, const Room& room, int playerId)
{
    if (task.GameID != 0 && task.GameID != room.terms.GameID)
        return false;
    return !task.WinsOnly || std::ranges::find(room.winners, playerId) != room.winners.end();
}

} // namespace

DailyMissions& DailyMissions::Of(StandIn& standIn)
{
    return standIn.store.Get<DailyMissions>();
}

DailyMissions::Set* DailyMissions::Current(const Account& account)
{
    if (catalogue.empty())
        return nullptr;
    const QDateTime now = Clock::Instance->UtcNow();
    auto& sets = Sets.Edit();
    auto set = std::ranges::find(sets, account.ID, &Set::AccountID);
    // EndsAt itself is already outside the set's time; Count draws the line at the same moment.
    if (set != sets.end() && now < set->EndsAt.ToQDateTime())
        return &*set;
    // A lapsed set is filled again in place, so an account never has two entries in Sets. The
    // pointer returned points into that list, so use it before another account's set is added.
    if (set == sets.end())
        set = sets.insert(sets.end(), Set{.AccountID = account.ID});
    // LastKey is shared by all accounts and saved, so two sets made on the same day still differ,
    // for example in ending with -7 and -8.
    set->Key = now.date().toString(Qt::ISODate) + "-" + QString::number(++LastKey);
    set->EndsAt = DateTime::From(NextMidnight(now));
    set->List = Records<MissionTask>::Empty();
    for (const Task& task : catalogue)
        set->List.Edit().push_back(task.Mission);
    return &*set;
}

Record<Missions> DailyMissions::Reply(const Account& account)
{
    const Set* set = Current(account);
    if (!set)
        return {};
    Missions missions{.List = set->List, .Key = set->Key};
    // The clock is read a second time here and may have passed EndsAt since Current looked, hence
    // the floor of 0.
    missions.RemainTime = int(std::max<qint64>(0, Clock::Instance->UtcNow().secsTo(set->EndsAt.ToQDateTime())));
    missions.AttentionNeeded = std::ranges::any_of(
        set->List, [](const Record<MissionTask>& mission) { return mission->IsFinished() && !mission->Claimed; });
    return missions;
}

bool DailyMissions::Claim(Account& account, int missionId)
{
    Set* set = Current(account);
    if (!set)
        return false;
    for (Record<MissionTask>& mission : set->List.Edit()) {
        if (mission->ID != missionId || !mission->IsFinished() || mission->Claimed)
            continue;
        mission.Edit().Claimed = true;
        Credit(account, *mission->Reward);
        return true;
    }
    return false;
}

std::vector<std::pair<int, MissionTask>> DailyMissions::Count(const Room& room)
{
    std::vector<std::pair<int, MissionTask>> moved;
    if (catalogue.empty())
        return moved;
    for (const Seat& seat : room.seats) {
        // Bots hold no missions. A player whose set is missing or over is passed by, as sets are
        // made in Current alone.
        if (seat.IsBot())
            continue;
        const auto set = std::ranges::find(Sets.Edit(), seat.player.ID, &Set::AccountID);
        if (set == Sets.Edit().end() || Clock::Instance->UtcNow() >= set->EndsAt.ToQDateTime())
            continue;
        for (Record<MissionTask>& mission : set->List.Edit()) {
            const auto task = std::ranges::find(catalogue, mission->ID, [](const Task& t) { return t.Mission.ID; });
            // A finished mission stops counting, and so does one whose ID is no longer in the
            // catalogue.
            if (task == catalogue.end() || mission->IsFinished() || !Fits(*task, room, seat.player.ID))
                continue;
            ++mission.Edit().CurrentAmount;
            // The copy is taken after the increment, so the pushed mission carries the new amount.
            moved.emplace_back(seat.player.ID, *mission);
        }
    }
    return moved;
}

void OfferBuiltInMissions(StandIn& standIn)
{
    DailyMissions::Of(standIn).catalogue = standIn.Data<List<DailyMissions::Task>>("missions.json");
}

void ServeMissions(StandIn& standIn)
{
    FramedServer& hub = standIn.hub;
    hub.On<GetDailyMissionsReq>([&](Client& client, const GetDailyMissionsReq&) {
        return GetDailyMissionsRes{.DailyMissions = DailyMissions::Of(standIn).Reply(standIn.accounts.Of(client))};
    });
    hub.On<ClaimDailyMissionReq>([&](Client& client, const ClaimDailyMissionReq& request) {
        return ClaimDailyMissionRes{.Result
                                    = DailyMissions::Of(standIn).Claim(standIn.accounts.Of(client), request.MissionID)};
    });
    standIn.snapshotParts.push_back([&](Account& account, AuthenticateRes& snapshot) {
        if (auto missions = DailyMissions::Of(standIn).Reply(account))
            snapshot.DailyMissions = missions;
    });
    standIn.rooms.Finished.Subscribe(&standIn, [&](Room* room) {
        for (const auto& [playerId, mission] : DailyMissions::Of(standIn).Count(*room))
            hub.PushTo(playerId, DailyMissionUpdated{.Mission = mission});
    });
}

} // namespace standin
