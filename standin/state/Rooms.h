#pragma once

#include "engine/Event.h"
#include "standin/state/Room.h"

#include <map>

namespace standin {

class StandIn;

// The hub's rooms. It seats players, tells them who has come, takes the fees when a room is full, and keeps the result
// that a game's service reports. Rooms do not survive a restart.
class Rooms : public QObject {
public:
    // How many of the regulars' tables the lobby lists beside the players' own.
    struct Stock {
        int open = 0;
        int started = 0;
        int serverMade = 0;
    };

    explicit Rooms(StandIn& standIn);

    Room* Find(int roomId);
    Room& Get(int roomId);       // throws Refusal when there is none
    Room& LastOf(int accountId); // where the player last sat down; likewise
    std::vector<Room*> All();    // oldest first

    // The terms of a room type in one of its modes. Throws Refusal when the catalogue does not have it.
    nimbo::GameRoomInfo Terms(int gameId, int roomTypeId, nimbo::GameMode mode) const;
    // Whether the game is on offer, and the player has the level and the fee.
    bool Admits(const nimbo::GameRoomInfo& terms, int accountId) const;

    // A room that is not full when the wait is over fails.
    Room& Open(nimbo::GameRoomInfo terms, Seconds wait);
    // The player gives up any other room that is still gathering. The last seat starts the game.
    void SeatPlayer(Room& room, int accountId, nimbo::MatchMakingSource source, int sourceId = 0);
    void SeatBot(Room& room);
    void SendBotsAfter(Room& room, Seconds delay);
    // Gives up the seat in a room that is still gathering, and says whether there was one.
    bool Leave(Room& room, int accountId);

    // Each ends a room that is still gathering, which is gone afterwards. Forget tells nobody.
    void Fail(Room& room, nimbo::MatchmakingErrorReason reason);
    void Forget(Room& room);

    // The result that the hub pays by. Only the first report of a game under way counts.
    void Finish(Room& room, std::vector<int> winnerIds);

    // Takes the regulars' tables away. The next list of tables has so many new ones.
    void Restock(const Stock& wanted);
    const Stock& WantedStock() const { return m_stock; }

    Event<Room*> Finished;

    bool sendsBots = true;
    bool botsGreet = false;        // a regular who fills a seat says hello in the game's chat
    bool chatRoomsNeedVip = false; // a player without VIP cannot open a room from a chat
    std::map<int, nimbo::GetRoomCreationConfigRes> tableOptions; // by game ID

private:
    void Take(Room& room, Seat seat);
    void Start(Room& room);
    void LeaveLast(int accountId);
    void Tell(const Room& room, const Union<Message>& message);
    void Greet(const Room& room);
    void Later(const Room& room, Seconds delay, std::function<void(Room&)> action);

    StandIn& m_standIn;
    std::map<int, Room> m_rooms;
    std::map<int, int> m_lastRoomIds; // by account ID
    Stock m_stock{.open = 5, .started = 2, .serverMade = 1};
};

} // namespace standin
