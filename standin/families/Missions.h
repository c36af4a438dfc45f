#pragma once

#include "messages/hub/Missions.h"
#include "standin/state/Accounts.h"

namespace standin {

class StandIn;
struct Room;

// The daily missions. Each account holds one set at a time, made from the catalogue and good until the next midnight
// UTC; the first request after that makes a new set with a new Key. Each game that ends counts towards the missions
// it fits, and every mission that moves is pushed to its player. The catalogue starts empty, so that no test meets
// missions it did not ask for, and then no set is given at all.
class DailyMissions {
public:
    // One mission of the catalogue, and the games that count for it.
    struct Task {
        nimbo::MissionTask Mission;
        int GameID{}; // 0 for any game
        bool WinsOnly{};

        JSON_FIELDS(Task, Mission, GameID, WinsOnly)
    };

    struct Set {
        int AccountID{};
        Text Key;
        DateTime EndsAt;
        Records<nimbo::MissionTask> List;

        JSON_FIELDS(Set, AccountID, Key, EndsAt, List)
    };

    static DailyMissions& Of(StandIn& standIn);

    // The account's set, made anew when there is none or its time is over. Null while the catalogue is empty.
    Set* Current(const Account& account);
    // The set as the app reads it, with the seconds left from now.
    Record<nimbo::Missions> Reply(const Account& account);
    // Pays a finished mission of the current set once. False for any other.
    bool Claim(Account& account, int missionId);
    // The missions of the room's players that the game moved, each with its new progress.
    std::vector<std::pair<int, nimbo::MissionTask>> Count(const Room& room);

    List<Task> catalogue; // not saved

    static constexpr auto FileName = "missions.json";
    List<Set> Sets;
    int LastKey{};

    JSON_FIELDS(DailyMissions, Sets, LastKey)
};

// The missions of data/missions.json, for a stand-in that a person plays against.
void OfferBuiltInMissions(StandIn& standIn);

} // namespace standin
