/*
 * Runs the leagues: it turns their listed durations into moments, adds up points from finished
 * rooms, ranks the players and pays each reward once. RecordGame feeds `Scores`, from which Board
 * works out the places whenever it is asked. The ranks reply and the claim both read the asker's
 * row through OwnRow, so they go by the same rule for who may claim. A paid claim is noted in
 * `Claims`, which closes that rule for the player.
 */
#include "standin/families/Leagues.h"

#include "messages/hub/Leaderboards.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

#include <QRandomGenerator>

using namespace nimbo;

namespace standin {
namespace {

constexpr auto ReplyLifetime = 1min;
// How long a league that is over stays listed, for its results. One that owes the player a reward stays until paid.
constexpr int ResultsShownFor = 24 * 3600; // seconds
// Regulars who have played in every league, so that a board is never bare.
constexpr int RegularsInLeagues = 12;

QDateTime UtcNow()
{
    return Clock::Instance->UtcNow();
}

// A moment that has passed gives 0, never a negative time.
int SecondsUntil(const QDateTime& moment)
{
    return static_cast<int>(std::max<qint64>(0, UtcNow().secsTo(moment)));
}

// Made up, but the same at every asking.
int PointsOfRegular(int playerId, int leagueId)
{
    const quint32 seed[]{quint32(playerId), quint32(leagueId)};
    // Whole wins from 0 to 7, with low numbers more likely: a draw of 0.5 gives 8 * 0.25 = 2 wins.
    return Leagues::PointsPerWin * static_cast<int>(8 * std::pow(QRandomGenerator(seed).generateDouble(), 2));
}

// Best first, with the places from 1. Only the asker's own row may claim.
GetLeagueLeaderboardRes Board(StandIn& standIn, const Leagues::Running& league, int askerId)
{
    const Leagues& leagues = Leagues::Of(standIn);
    std::vector<LeagueLeaderboardPlayerInfo> rows;
    for (const Leagues::Score& score : leagues.Scores) {
        if (score.LeagueID != league.info.ID)
            continue;
        // A score whose account can't be found is passed over and takes no place.
        if (const Account* account = standIn.accounts.Find(score.AccountID))
            rows.push_back({{CardOf(*account), 0, score.Points}, league.info.ID, false});
    }
    for (int index = 0; index < std::min<int>(RegularsInLeagues, std::ssize(standIn.regulars)); ++index) {
        const auto& regular = standIn.regulars.At(index);
        rows.push_back({{*regular, 0, PointsOfRegular(regular->ID, league.info.ID)}, league.info.ID, false});
    }
    // Stable, so at equal points accounts stay ahead of the regulars, who were added after them.
    // Each row has its own place even in a tie.
    std::ranges::stable_sort(rows, std::greater(), &LeaderboardPlayerInfo::Score);

    GetLeagueLeaderboardRes reply{.MyRank = -1, .MyScore = -1, .ExpireAt = DateTime::From(UtcNow()) + ReplyLifetime};
    auto& ranked = reply.LeaderboardPlayersInfos.Edit();
    for (LeagueLeaderboardPlayerInfo& row : rows) {
        row.Rank = static_cast<int>(ranked.size()) + 1;
        if (row.ID == askerId) {
            reply.MyRank = row.Rank;
            reply.MyScore = row.Score;
            // Four things must hold: the league is over, the place has a reward, the player has
            // points, and no claim is recorded yet. Before the end the places can still change, so
            // nobody may claim.
            row.CanClaimReward = league.IsOver() && RewardForRank(league.info.Rewards, row.Rank) && row.Score > 0
                                 && !std::ranges::any_of(leagues.Claims, [&](const Leagues::Claim& claim) {
                                        return claim.AccountID == askerId && claim.LeagueID == league.info.ID;
                                    });
        }
        ranked.emplace_back(row);
    }
    return reply;
}

// Builds the whole board, since a place depends on everyone's points. A player who is not on it
// gets place 0 and no claim.
LeagueLeaderboardPlayerInfo OwnRow(StandIn& standIn, const Leagues::Running& league, const Account& account)
{
    for (const auto& row : Board(standIn, league, account.ID).LeaderboardPlayersInfos) {
        if (row->ID == account.ID)
            return *row;
    }
    return {{CardOf(account), 0, 0}, league.info.ID, false};
}

// The running leagues, those lately over, and those that still owe the player a reward.
void AddRanks(StandIn& standIn, Account& account, GetPlayerRankInEventsRes& ranks)
{
    for (const Leagues::Running& league : Leagues::Of(standIn).running) {
        const LeagueLeaderboardPlayerInfo own = OwnRow(standIn, league, account);
        // The difference is negative while the league runs, so only one that ended more than 86400
        // seconds ago can be skipped. An unpaid reward keeps it listed, and once claimed it drops
        // out at the next asking.
        if (league.endsAt.secsTo(UtcNow()) > ResultsShownFor && !own.CanClaimReward)
            continue;
        // The two lists go together by position, so both must grow in the same step.
        ranks.Leagues.Edit().emplace_back(league.Now());
        ranks.LeagueLeaderboardPlayersInfos.Edit().emplace_back(own);
    }
}

// Runs when a room finishes, and that moment decides: a game begun in time but finished after the
// league's end earns nothing.
void RecordGame(StandIn& standIn, const Room& room)
{
    Leagues& leagues = Leagues::Of(standIn);
    for (const Seat& seat : room.seats) {
        const Leagues::Running* league = leagues.Find(seat.sourceId);
        // The source is tested because `sourceId` names a league only for seats that came from
        // one. The league must also be for the game that was played.
        if (seat.source != MatchMakingSource::League || seat.IsBot() || !league || !league->IsOpen() || league->IsOver()
            || league->info.GameID != room.terms.GameID)
            continue;
        // Only a sole winner gets the points for a win. In a shared win each league player gets
        // the points for a game, as the losers do.
        const bool won = std::ranges::count(room.winners, seat.player.ID) > 0 && room.winners.size() == 1;
        leagues.AddScore(seat.player.ID, league->info.ID, won ? Leagues::PointsPerWin : Leagues::PointsPerGame);
    }
}

ClaimLeagueRewardRes ClaimReward(StandIn& standIn, Client& client, const ClaimLeagueRewardReq& request)
{
    Account& account = standIn.accounts.Of(client);
    Leagues& leagues = Leagues::Of(standIn);
    const Leagues::Running* league = leagues.Find(request.LeagueID);
    if (!league)
        return {.Result = false};
    // Place and right to claim are worked out anew here; the request supplies nothing but the
    // league's id.
    const LeagueLeaderboardPlayerInfo own = OwnRow(standIn, *league, account);
    if (!own.CanClaimReward)
        return {.Result = false};
    // Not empty, because `CanClaimReward` already required a reward for this place.
    const auto reward = RewardForRank(league->info.Rewards, own.Rank);
    leagues.Claims.Edit().push_back({.AccountID = account.ID, .LeagueID = league->info.ID});
    Credit(account, *reward);
    return {.Result = true, .Reward = reward};
}

} // namespace

// Stays true after the end, so a caller that wants a league in play must ask IsOver as well.
bool Leagues::Running::IsOpen() const
{
    return UtcNow() >= opensAt;
}

bool Leagues::Running::IsOver() const
{
    return UtcNow() >= endsAt;
}

// A copy of the league's record with its times counted from now; `info` keeps the values it was
// added with.
LeagueInfo Leagues::Running::Now() const
{
    LeagueInfo now = info;
    const bool open = IsOpen();
    // A cash league's time runs from its opening.
    now.RemainingTimeToActive = SecondsUntil(opensAt);
    // Before the opening this is the full length. A league that opens in 100 seconds and lasts
    // 3600 shows 100 and 3600; ten minutes after opening it shows 0 and 3000.
    now.RemainingTime = open ? SecondsUntil(endsAt) : static_cast<int>(opensAt.secsTo(endsAt));
    return now;
}

Leagues& Leagues::Of(StandIn& standIn)
{
    return standIn.store.Get<Leagues>();
}

void Leagues::Add(const LeagueInfo& league)
{
    // Adding an id again replaces the league and restarts its time. Its scores and claims are kept
    // by id and are not touched here.
    std::erase_if(running, [&](const Running& other) { return other.info.ID == league.ID; });
    // Only a cash league waits for its opening; others open at once. A cash league with 60 seconds
    // to go and a length of 600 ends 660 seconds from now.
    const QDateTime opensAt = UtcNow().addSecs(league.HasCashPrize ? std::max(0, league.RemainingTimeToActive) : 0);
    running.push_back({league, opensAt, opensAt.addSecs(league.RemainingTime)});
}

// Gives null for an unknown id. The pointer leads into `running`, so don't hold it across a call
// to Add, which erases and appends there.
const Leagues::Running* Leagues::Find(int leagueId) const
{
    const auto found = std::ranges::find(running, leagueId, [](const Running& league) { return league.info.ID; });
    return found == running.end() ? nullptr : &*found;
}

// Keeps one entry per player and league, made at the first points and added to afterwards.
void Leagues::AddScore(int accountId, int leagueId, int points)
{
    auto& scores = Scores.Edit();
    const auto found = std::ranges::find_if(
        scores, [&](const Score& score) { return score.AccountID == accountId && score.LeagueID == leagueId; });
    if (found == scores.end())
        scores.push_back({.AccountID = accountId, .LeagueID = leagueId, .Points = points});
    else
        found->Points += points;
}

// The listed durations count from this call, not from when the list was written.
void ServeListedLeagues(StandIn& standIn)
{
    for (const auto& league : standIn.Data<Records<LeagueInfo>>("leagues.json"))
        Leagues::Of(standIn).Add(*league);
}

void ServeLeagues(StandIn& standIn)
{
    standIn.snapshotParts.push_back([&standIn](Account&, AuthenticateRes& snapshot) {
        for (const Leagues::Running& league : Leagues::Of(standIn).running) {
            // Leagues that have yet to open are included; those that are over reach the player
            // through the ranks reply instead.
            if (!league.IsOver())
                snapshot.Leagues.Edit().emplace_back(league.Now());
        }
    });
    standIn.rankParts.push_back(std::bind_front(AddRanks, std::ref(standIn)));
    standIn.rooms.Finished.Subscribe(&standIn, [&standIn](Room* room) { RecordGame(standIn, *room); });

    standIn.hub.On<GetPlayerRankInEventsReq>([&standIn](Client& client, const GetPlayerRankInEventsReq&) {
        GetPlayerRankInEventsRes ranks;
        // Each part adds its share to the same reply, in the order the parts were registered;
        // AddRanks is the one for leagues.
        for (const auto& addPart : standIn.rankParts)
            addPart(standIn.accounts.Of(client), ranks);
        return ranks;
    });
    standIn.hub.On<GetLeagueLeaderboardReq>([&standIn](Client& client, const GetLeagueLeaderboardReq& request) {
        const Leagues::Running* league = Leagues::Of(standIn).Find(request.LeagueID);
        if (!league)
            throw Refusal("No such league");
        return Board(standIn, *league, standIn.accounts.Of(client).ID);
    });
    standIn.hub.On<ClaimLeagueRewardReq>(std::bind_front(ClaimReward, std::ref(standIn)));
}

} // namespace standin
