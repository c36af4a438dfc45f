#pragma once

#include "engine/Clock.h"
#include "messages/hub/GameSession.h"

namespace standin {

struct Seat {
    nimbo::ShortUserInfo player;
    nimbo::MatchMakingSource source{};
    int sourceId = 0; // the league or marathon, else 0
    bool isPaid = false;

    bool IsBot() const { return bool(player.BotInfo); }
};

// One game's players, from the first who sits down to the result.
struct Room {
    enum class Phase { Gathering, Playing, Over };

    nimbo::GameRoomInfo terms; // all but who sits there and the time left, which Info adds
    std::vector<Seat> seats;   // in playing order
    Phase phase = Phase::Gathering;
    bool isQuickMatch = false;
    AppTime gathersUntil{};
    std::vector<int> winners; // player IDs; several have drawn

    int Id() const { return terms.RoomID; }
    bool IsFull() const { return std::ssize(seats) >= terms.Capacity; }
    bool HasPeople() const;
    int SecondsLeft() const;

    Seat* SeatOf(int playerId);
    std::vector<int> RivalsOf(int playerId) const;
    nimbo::GameResult ResultOf(int playerId) const;

    Records<nimbo::ShortUserInfo> Players() const;
    nimbo::GameRoomInfo Info() const;
};

} // namespace standin
