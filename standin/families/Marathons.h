#pragma once

#include "messages/hub/Leagues.h"
#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// The marathons: each runs for a while from the stand-in's first start, wins in games started from it count, and its
// wheel of slots hands out games, another try, or a win more or less. The slot of the next turn is drawn before the
// player rolls, so the app knows where the wheel will stop.
class Marathons {
public:
    static constexpr int TopRows = 5; // in the wheel window's list

    // What data/marathons.json says of one marathon.
    struct Plan {
        Record<nimbo::MarathonInfo> Info; // without its RemainingTime
        int Seconds{};                    // how long it runs
        Record<nimbo::CostInfo> WheelCost;
        Records<nimbo::MarathonWheelItemConfig> Wheel;

        JSON_FIELDS(Plan, Info, Seconds, WheelCost, Wheel)
    };

    struct Run {
        int MarathonID{};
        qint64 EndsAt{}; // milliseconds since the epoch, UTC

        JSON_FIELDS(Run, MarathonID, EndsAt)
    };

    struct Player {
        int MarathonID{};
        int AccountID{};
        int Score{};
        int Prev = -1;
        int Next = -1;
        bool Played{};
        bool Claimed{};

        JSON_FIELDS(Player, MarathonID, AccountID, Score, Prev, Next, Played, Claimed)
    };

    static Marathons& Of(StandIn& standIn);

    // Runs the marathon for its seconds from now, unless an earlier start has already fixed its end.
    void Add(const Plan& plan);

    const Plan* Find(int marathonId) const;
    // Where an account stands, made with its first slot drawn.
    Player& PlayerOf(int marathonId, int accountId);
    int SecondsLeft(int marathonId) const;
    bool IsOver(int marathonId) const { return SecondsLeft(marathonId) <= 0; }
    // Ends the marathon this much from now; 0 or less ends it at once.
    void EndIn(int marathonId, int seconds);
    // Everyone who has played, best first, with made-up regulars among them.
    std::vector<nimbo::MarathonLeaderboardPlayerInfo> Standings(StandIn& standIn, int marathonId);
    // A fair draw among the slots by their chances.
    int Draw(int marathonId) const;

    List<Plan> plans; // as added, not saved

    static constexpr auto FileName = "marathons.json";
    List<Run> Runs;
    List<Player> Players;

    JSON_FIELDS(Marathons, Runs, Players)
};

} // namespace standin
