/*
 * Keeps the players' wins of the current week and builds leaderboards from them, mixed with
 * made-up wins for the regulars. A finished room goes through RecordWin into the stored SavedWins.
 * Board counts wins for one game, room type and period, and TopUsers calls it for several room
 * types of a game. Days are counted in UTC as Julian day numbers, so periods compare as plain
 * integers.
 */
#include "messages/hub/Leaderboards.h"

#include "messages/hub/GameCatalogue.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

#include <QRandomGenerator>

using namespace nimbo;

namespace standin {
namespace {

constexpr int PointsPerWin = 10;
constexpr int TopRows = 3;
constexpr auto ReplyLifetime = 1min;

struct Win {
    int AccountID{};
    int GameID{};
    int RoomTypeID{};
    std::int64_t Day{};

    JSON_FIELDS(Win, AccountID, GameID, RoomTypeID, Day)
};

struct SavedWins {
    static constexpr auto FileName = "wins.json";

    List<Win> Wins;

    JSON_FIELDS(SavedWins, Wins)
};

std::int64_t Today()
{
    return Clock::Instance->UtcNow().date().toJulianDay();
}

// Weeks begin on Saturday.
std::int64_t FirstDayOf(LeaderboardType period)
{
    // Qt numbers Monday 1 to Sunday 7, so Saturday gives 7 % 7 = 0, Sunday 1 and Friday 6. A
    // period other than weekly starts today.
    const int sinceSaturday = (QDate::fromJulianDay(Today()).dayOfWeek() + 1) % 7;
    return Today() - (period == LeaderboardType::Weekly ? sinceSaturday : 0);
}

DateTime Expiry()
{
    return DateTime::From(Clock::Instance->UtcNow()) + ReplyLifetime;
}

void RecordWin(StandIn& standIn, const Room& room)
{
    // A game with several winners or none counts for nobody, nor does a win by a player without an
    // account.
    if (room.winners.size() != 1 || !standIn.accounts.Find(room.winners.front()))
        return;
    auto& wins = standIn.store.Get<SavedWins>().Wins.Edit();
    // No board looks back beyond the current week, so older wins are dropped here and the list
    // does not grow without end.
    std::erase_if(wins, [](const Win& win) { return win.Day < FirstDayOf(LeaderboardType::Weekly); });
    wins.push_back({room.winners.front(), room.terms.GameID, room.terms.RoomTypeID, Today()});
}

// Made up, but the same at every asking: a few win a lot, and most a little.
int WinsOfRegular(int playerId, const GetLeaderboardReq& board)
{
    int wins = 0;
    for (auto day = FirstDayOf(board.LeaderboardType); day <= Today(); ++day) {
        // The day is part of the seed, so each day has its own fixed number, and the weekly sum
        // includes exactly what the daily board shows.
        const quint32 seed[]{quint32(playerId), quint32(board.GameID), quint32(board.RoomTypeID), quint32(day)};
        // Cubing pushes most draws towards zero: 0.5 gives 3 wins, 0.9 gives 18, and 24 is the
        // most in a day.
        wins += static_cast<int>(25 * std::pow(QRandomGenerator(seed).generateDouble(), 3));
    }
    return wins;
}

int WinsOfAccount(const SavedWins& saved, int accountId, const GetLeaderboardReq& board)
{
    return static_cast<int>(std::ranges::count_if(saved.Wins, [&](const Win& win) {
        return win.AccountID == accountId && win.GameID == board.GameID && win.RoomTypeID == board.RoomTypeID
               && win.Day >= FirstDayOf(board.LeaderboardType);
    }));
}

GetLeaderboardRes Board(StandIn& standIn, Client& client, const GetLeaderboardReq& board)
{
    std::vector<LeaderboardPlayerInfo> rows;
    const auto add = [&](const ShortUserInfo& player, int wins) {
        // Players without a win get no row, so an asker without one keeps the rank and score of
        // -1.
        if (wins > 0)
            rows.push_back({player, 0, wins * PointsPerWin});
    };
    for (const Account* account : standIn.accounts.All())
        add(CardOf(*account), WinsOfAccount(standIn.store.Get<SavedWins>(), account->ID, board));
    for (const auto& regular : standIn.regulars)
        add(*regular, WinsOfRegular(regular->ID, board));
    // Stable, so at equal scores accounts stay ahead of regulars. Ties do not share a rank: 30,
    // 20, 20 become places 1, 2 and 3.
    std::ranges::stable_sort(rows, std::greater(), &LeaderboardPlayerInfo::Score);

    GetLeaderboardRes reply{.MyRank = -1, .MyScore = -1, .ExpireAt = Expiry()};
    auto& ranked = reply.LeaderboardPlayersInfos.Edit();
    for (LeaderboardPlayerInfo& row : rows) {
        row.Rank = static_cast<int>(ranked.size()) + 1;
        if (row.ID == client.accountId) {
            reply.MyRank = row.Rank;
            reply.MyScore = row.Score;
        }
        ranked.emplace_back(row);
    }
    return reply;
}

GetLeaderboardTopUsersRes TopUsers(StandIn& standIn, Client& client, const GetLeaderboardTopUsersReq& request)
{
    GetLeaderboardTopUsersRes reply{.ExpireAt = Expiry()};
    auto& boards = reply.LeaderboardPlayersInfos.Edit();
    const auto game = standIn.configs.FindGame(request.GameID);
    // Starts at 1, so the game's first room type gets no board.
    for (int index = 1; index < std::ssize(game->RoomTypes); ++index) {
        const int roomTypeId = game->RoomTypes.At(index)->ID;
        GetLeaderboardRes board
            = Board(standIn, client,
                    {.LeaderboardType = LeaderboardType::Weekly, .GameID = game->ID, .RoomTypeID = roomTypeId});
        auto& rows = board.LeaderboardPlayersInfos.Edit();
        // The minimum keeps `resize` from padding a short board with blank rows. The asker's rank
        // comes from the full board, so place 7 is still reported beside three rows.
        rows.resize(std::min<std::size_t>(rows.size(), TopRows));
        boards.emplace_back(RoomTypeLeaderboard{.LeaderboardPlayersInfos = rows,
                                                .RoomTypeID = roomTypeId,
                                                .MyRank = board.MyRank,
                                                .MyScore = board.MyScore});
    }
    return reply;
}

} // namespace

void ServeLeaderboards(StandIn& standIn)
{
    standIn.rooms.Finished.Subscribe(&standIn, [&](Room* room) { RecordWin(standIn, *room); });
    standIn.hub.On<GetLeaderboardReq>(std::bind_front(Board, std::ref(standIn)));
    standIn.hub.On<GetLeaderboardTopUsersReq>(std::bind_front(TopUsers, std::ref(standIn)));
}

} // namespace standin
