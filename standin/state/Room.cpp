/*
 * Answers questions about one room from its terms, seats, deadline and winners, without changing
 * any of them.
 */
#include "standin/state/Room.h"

using namespace nimbo;

namespace standin {

bool Room::HasPeople() const
{
    // A room with no seats taken has no people either, since all_of is true for an empty list.
    return !std::ranges::all_of(seats, &Seat::IsBot);
}

int Room::SecondsLeft() const
{
    // Rounds up, so 2.1 s left shows as 3; a time already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::seconds>(gathersUntil - Clock::Instance->Now());
    return static_cast<int>(std::max(left, 0s).count());
}

Seat* Room::SeatOf(int playerId)
{
    const auto seat = std::ranges::find(seats, playerId, [](const Seat& taken) { return taken.player.ID; });
    // Points into the seats, so it must not be kept while someone sits down or leaves.
    return seat != seats.end() ? &*seat : nullptr;
}

std::vector<int> Room::RivalsOf(int playerId) const
{
    std::vector<int> rivals;
    for (const Seat& seat : seats) {
        if (seat.player.ID != playerId)
            rivals.push_back(seat.player.ID);
    }
    return rivals;
}

GameResult Room::ResultOf(int playerId) const
{
    // Without winners everyone has lost. Winners 4 and 9 make a draw for both, and 4 alone a win.
    if (std::ranges::count(winners, playerId) == 0)
        return GameResult::Lose;
    return winners.size() == 1 ? GameResult::Win : GameResult::Draw;
}

Records<ShortUserInfo> Room::Players() const
{
    auto players = Records<ShortUserInfo>::Empty();
    for (const Seat& seat : seats)
        players.Edit().emplace_back(seat.player);
    return players;
}

GameRoomInfo Room::Info() const
{
    GameRoomInfo info = terms;
    info.UserInfos = Players();
    info.PlayerCount = static_cast<int>(seats.size());
    info.RemainTime = SecondsLeft();
    return info;
}

} // namespace standin
