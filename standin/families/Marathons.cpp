/*
 * Runs the marathons: it spins their wheels, counts wins, ranks players and pays prizes. Plans
 * come from the data file through Add, while the end times and the players' records live in the
 * stored Marathons object that the handlers share. Points arrive two ways, from a wheel turn and
 * from a finished room whose winner was seated from a marathon. Standings merges the players with
 * made-up regulars and gives out the ranks, and the boards, the event list and the claim all rest
 * on it. A prize can be claimed once the marathon is over.
 */
#include "standin/families/Marathons.h"

#include "engine/Random.h"
#include "messages/hub/Resources.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

#include <QRandomGenerator>

using namespace nimbo;

namespace standin {
namespace {

constexpr auto ReplyLifetime = 1min;

qint64 NowMs()
{
    return Clock::Instance->UtcNow().toMSecsSinceEpoch();
}

// For ids that come from a request: an unknown one ends the request with a Refusal, so handlers
// can use the plan without a check.
const Marathons::Plan& PlanOf(Marathons& marathons, int marathonId)
{
    const Marathons::Plan* plan = marathons.Find(marathonId);
    if (!plan)
        throw Refusal("No such marathon");
    return *plan;
}

// Made up, but the same at every asking: a few win a lot, most a little, and some have not played.
int WinsOfRegular(int marathonId, int playerId)
{
    // Both ids go into the seed, so a regular keeps one score throughout a marathon but may do
    // differently in another.
    const quint32 seed[]{quint32(marathonId), quint32(playerId)};
    const double draw = QRandomGenerator(seed).generateDouble();
    // A draw below 0.3 means not played. Cubing keeps the others low: 0.5 gives 3.5, cut to 3, and
    // 0.9 gives 15.58, cut to 15. The top is 20, as the draw stays below 1.
    return draw < 0.3 ? 0 : static_cast<int>(1 + 20 * std::pow(draw, 3));
}

MarathonLeaderboardPlayerInfo Row(const ShortUserInfo& player, int score, int marathonId)
{
    MarathonLeaderboardPlayerInfo row;
    // Assigns just the base part, so the player's card is copied whole and the marathon's own
    // fields are filled in below.
    static_cast<ShortUserInfo&>(row) = player;
    row.Score = score;
    row.MarathonID = marathonId;
    return row;
}

// The marathon must be a known one, as the plan is used without a check, and an id without a run
// already counts as over. The rank has to lie within the rewards: with three rewards, rank 3 may
// claim and rank 4 may not. Rank 0, the player who is not in the standings, never may.
bool CanClaim(Marathons& marathons, const MarathonLeaderboardPlayerInfo& own, const Marathons::Player& player)
{
    const auto* plan = marathons.Find(own.MarathonID);
    return marathons.IsOver(own.MarathonID) && !player.Claimed && own.Rank >= 1
           && own.Rank <= std::ssize(plan->Info->Rewards);
}

// The asker's own row, with a rank of 0 before the first play.
MarathonLeaderboardPlayerInfo OwnRow(StandIn& standIn, Account& account, int marathonId)
{
    Marathons& marathons = Marathons::Of(standIn);
    // Makes the record if there is none, so merely asking about a marathon already draws the
    // account's first slot. Such a record is not yet Played and stays out of the standings.
    Marathons::Player& player = marathons.PlayerOf(marathonId, account.ID);
    for (MarathonLeaderboardPlayerInfo row : marathons.Standings(standIn, marathonId)) {
        if (row.ID == account.ID) {
            row.CanClaimReward = CanClaim(marathons, row, player);
            return row;
        }
    }
    return Row(CardOf(account), 0, marathonId);
}

GetMarathonDetailRes Detail(StandIn& standIn, Client& client, const GetMarathonDetailReq& request)
{
    Marathons& marathons = Marathons::Of(standIn);
    const Marathons::Plan& plan = PlanOf(marathons, request.MarathonID);
    // Fetching the record also draws the first slot for a newcomer, so the reply can name the next
    // stop before any turn. Prev stays -1 until the wheel has been turned.
    const Marathons::Player& player = marathons.PlayerOf(plan.Info->ID, standIn.accounts.Of(client).ID);
    GetMarathonDetailRes reply{.PrevWheelItemIndex = player.Prev,
                               .NextWheelItemIndex = player.Next,
                               .WheelCost = plan.WheelCost,
                               .Score = player.Score};
    for (const auto& slot : plan.Wheel)
        reply.WheelItems.Edit().emplace_back(MarathonWheelItem{slot->ItemType, slot->GameID});
    for (const MarathonLeaderboardPlayerInfo& row : marathons.Standings(standIn, plan.Info->ID)) {
        if (std::ssize(reply.LeaderboardPlayersInfos) == Marathons::TopRows)
            break;
        reply.LeaderboardPlayersInfos.Edit().emplace_back(static_cast<const LeaderboardPlayerInfo&>(row));
    }
    return reply;
}

MarathonWheelTurnedRes TurnWheel(StandIn& standIn, Client& client, const MarathonWheelTurnedReq& request)
{
    Marathons& marathons = Marathons::Of(standIn);
    const Marathons::Plan& plan = PlanOf(marathons, request.MarathonID);
    // Checked before Charge, so nobody pays for a turn in a marathon that has ended or has no
    // slots.
    if (marathons.IsOver(plan.Info->ID) || plan.Wheel.empty())
        throw Refusal("The marathon is over");
    Account& account = standIn.accounts.Of(client);
    Marathons::Player& player = marathons.PlayerOf(plan.Info->ID, account.ID);
    // A player who cannot pay keeps the same next slot and is not marked as having played.
    if (!Charge(account, *plan.WheelCost))
        return {.Result = false, .Error = MarathonWheelTurnError::NotEnoughCoin};
    // The turn lands on the slot drawn beforehand, the one Detail has told the app about. Drawing
    // afresh here would make the wheel stop somewhere other than announced.
    player.Prev = player.Next;
    player.Played = true;
    const auto& slot = plan.Wheel.At(player.Prev);
    // Slots of other types leave the score alone. A loss stops at 0, so a player with no points
    // stays at 0.
    if (slot->ItemType == MarathonWheelItemType::PlusOne)
        ++player.Score;
    else if (slot->ItemType == MarathonWheelItemType::MinusOne)
        player.Score = std::max(0, player.Score - 1);
    // Drawn only after the current slot has been used, ready for the next request for details.
    player.Next = marathons.Draw(plan.Info->ID);
    marathons.Players.Edit();
    return {.Result = true};
}

GetMarathonLeaderboardRes Board(StandIn& standIn, Client& client, const GetMarathonLeaderboardReq& request)
{
    Marathons& marathons = Marathons::Of(standIn);
    const Marathons::Plan& plan = PlanOf(marathons, request.MarathonID);
    Account& account = standIn.accounts.Of(client);
    const Marathons::Player& player = marathons.PlayerOf(plan.Info->ID, account.ID);
    // Rank 0 and score -1 remain in the reply when the asker has not played yet, since the loop
    // below then finds no row of theirs.
    GetMarathonLeaderboardRes reply{
        .MyRank = 0, .MyScore = -1, .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + ReplyLifetime};
    for (MarathonLeaderboardPlayerInfo row : marathons.Standings(standIn, plan.Info->ID)) {
        if (row.ID == account.ID) {
            row.CanClaimReward = CanClaim(marathons, row, player);
            reply.MyRank = row.Rank;
            reply.MyScore = row.Score;
        }
        reply.LeaderboardPlayersInfos.Edit().emplace_back(row);
    }
    return reply;
}

ClaimMarathonRewardRes Claim(StandIn& standIn, Client& client, const ClaimMarathonRewardReq& request)
{
    Marathons& marathons = Marathons::Of(standIn);
    const Marathons::Plan& plan = PlanOf(marathons, request.MarathonID);
    Account& account = standIn.accounts.Of(client);
    // Takes rank and right to claim from the same row that the event list shows, so the two cannot
    // follow different rules.
    const MarathonLeaderboardPlayerInfo own = OwnRow(standIn, account, plan.Info->ID);
    if (!own.CanClaimReward)
        return {.Result = false};
    const Record<RewardInfo> reward = RewardForRank(plan.Info->Rewards, own.Rank);
    // From here on CanClaim says no for this player, so a second request gets a false result and
    // no second payment.
    marathons.PlayerOf(plan.Info->ID, account.ID).Claimed = true;
    marathons.Players.Edit();
    Credit(account, *reward);
    return {.Result = true, .Reward = reward};
}

// Running marathons, and finished ones whose prize still waits for the player.
void AddRanks(StandIn& standIn, Account& account, GetPlayerRankInEventsRes& reply)
{
    Marathons& marathons = Marathons::Of(standIn);
    for (const Marathons::Plan& plan : marathons.plans) {
        const int id = plan.Info->ID;
        const MarathonLeaderboardPlayerInfo own = OwnRow(standIn, account, id);
        if (marathons.IsOver(id) && !own.CanClaimReward)
            continue;
        MarathonInfo info = *plan.Info;
        // SecondsLeft goes below zero after the end, and a finished marathon with a waiting prize
        // is still listed, so it is told as 0.
        info.RemainingTime = std::max(0, marathons.SecondsLeft(id));
        reply.Marathons.Edit().emplace_back(info);
        reply.MarathonLeaderboardPlayersInfos.Edit().emplace_back(own);
    }
}

void RecordWins(StandIn& standIn, const Room& room)
{
    Marathons& marathons = Marathons::Of(standIn);
    for (const Seat& seat : room.seats) {
        // A win counts when the seat was taken from a known marathon that is still running as the
        // game finishes. A game begun in time but finished too late scores nothing. Winners
        // without an account are passed over, so PlayerOf makes no record for them.
        if (seat.source != MatchMakingSource::Marathon || !marathons.Find(seat.sourceId)
            || marathons.IsOver(seat.sourceId) || std::ranges::find(room.winners, seat.player.ID) == room.winners.end()
            || !standIn.accounts.Find(seat.player.ID))
            continue;
        Marathons::Player& player = marathons.PlayerOf(seat.sourceId, seat.player.ID);
        ++player.Score;
        player.Played = true;
        marathons.Players.Edit();
    }
}

} // namespace

Marathons& Marathons::Of(StandIn& standIn)
{
    return standIn.store.Get<Marathons>();
}

const Marathons::Plan* Marathons::Find(int marathonId) const
{
    const auto found = std::ranges::find(plans, marathonId, [](const Plan& plan) { return plan.Info->ID; });
    return found == plans.end() ? nullptr : &*found;
}

Marathons::Player& Marathons::PlayerOf(int marathonId, int accountId)
{
    auto& players = Players.Edit();
    const auto found = std::ranges::find_if(players, [&](const Player& player) {
        return player.MarathonID == marathonId && player.AccountID == accountId;
    });
    if (found != players.end())
        return *found;
    // For an id without a plan or with an empty wheel, Draw gives -1 and the record starts without
    // a slot.
    return players.emplace_back(Player{.MarathonID = marathonId, .AccountID = accountId, .Next = Draw(marathonId)});
}

int Marathons::SecondsLeft(int marathonId) const
{
    const auto run = std::ranges::find(Runs, marathonId, &Run::MarathonID);
    // A marathon without a run has 0 seconds left and so counts as over. Parts of a second are
    // dropped: 1,999 ms give 1, and 999 ms give 0, which IsOver already takes as the end.
    return run == Runs.end() ? 0 : static_cast<int>((run->EndsAt - NowMs()) / 1000);
}

void Marathons::EndIn(int marathonId, int seconds)
{
    auto& runs = Runs.Edit();
    // Drops the earlier end first, so a marathon has one run and SecondsLeft cannot find an
    // outdated one.
    std::erase_if(runs, [&](const Run& run) { return run.MarathonID == marathonId; });
    // Widened before multiplying, because an int of milliseconds would overflow after about 24
    // days.
    runs.push_back({marathonId, NowMs() + qint64(seconds) * 1000});
}

std::vector<MarathonLeaderboardPlayerInfo> Marathons::Standings(StandIn& standIn, int marathonId)
{
    std::vector<MarathonLeaderboardPlayerInfo> rows;
    for (const Player& player : Players) {
        if (player.MarathonID != marathonId || !player.Played)
            continue;
        if (const Account* account = standIn.accounts.Find(player.AccountID))
            rows.push_back(Row(CardOf(*account), player.Score, marathonId));
    }
    for (const auto& regular : standIn.regulars) {
        if (const int wins = WinsOfRegular(marathonId, regular->ID); wins > 0)
            rows.push_back(Row(*regular, wins, marathonId));
    }
    // Stable, so among equal scores the accounts stay ahead of the regulars, having been added
    // first. Ranks follow the position and are not shared: scores 5, 3 and 5 get ranks 1, 3 and 2.
    std::ranges::stable_sort(rows, std::greater(), &MarathonLeaderboardPlayerInfo::Score);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].Rank = static_cast<int>(i) + 1;
    return rows;
}

int Marathons::Draw(int marathonId) const
{
    const Plan* plan = Find(marathonId);
    if (!plan || plan->Wheel.empty())
        return -1;
    double total = 0;
    for (const auto& slot : plan->Wheel)
        total += std::max(0.0f, slot->Chance);
    // Walks along the chances until the draw is used up. With chances 1, 2 and 1 the total is 4; a
    // draw of 2.5 falls to 1.5 after slot 0 and to -0.5 after slot 1, so slot 1 is chosen.
    // Negative chances count as 0 in both loops, which must agree for the shares to be right.
    double draw = Random::Instance->Range(0.0, total);
    for (int index = 0; index < std::ssize(plan->Wheel); ++index) {
        draw -= std::max(0.0f, plan->Wheel.At(index)->Chance);
        if (draw < 0)
            return index;
    }
    // Reached when the chances add up to 0, or when rounding leaves the draw at 0 or just above.
    return 0;
}

void Marathons::Add(const Plan& plan)
{
    plans.Edit().push_back(plan);
    // Runs are saved and plans are not, so after a restart the plan is added again but keeps its
    // old end.
    if (std::ranges::find(Runs, plan.Info->ID, &Run::MarathonID) == Runs.end())
        EndIn(plan.Info->ID, plan.Seconds);
}

void ServeListedMarathons(StandIn& standIn)
{
    for (const Marathons::Plan& plan : standIn.Data<List<Marathons::Plan>>("marathons.json"))
        Marathons::Of(standIn).Add(plan);
}

void ServeMarathons(StandIn& standIn)
{
    standIn.snapshotParts.push_back([&standIn](Account& account, AuthenticateRes& snapshot) {
        GetPlayerRankInEventsRes ranks;
        AddRanks(standIn, account, ranks);
        // The snapshot takes just the marathons; the player's rows built along with them are
        // dropped here and go out through rankParts.
        snapshot.Marathons = ranks.Marathons;
    });
    standIn.rankParts.push_back(std::bind_front(AddRanks, std::ref(standIn)));
    standIn.rooms.Finished.Subscribe(&standIn, [&](Room* room) { RecordWins(standIn, *room); });
    standIn.hub.On<GetMarathonDetailReq>(std::bind_front(Detail, std::ref(standIn)));
    standIn.hub.On<MarathonWheelTurnedReq>(std::bind_front(TurnWheel, std::ref(standIn)));
    standIn.hub.On<GetMarathonLeaderboardReq>(std::bind_front(Board, std::ref(standIn)));
    standIn.hub.On<ClaimMarathonRewardReq>(std::bind_front(Claim, std::ref(standIn)));
}

} // namespace standin
