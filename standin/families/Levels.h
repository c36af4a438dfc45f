#pragma once

#include "messages/hub/Levels.h"
#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// The experience table: what each level needs and what completing it pays.
nimbo::XpLevelInfo XpLevelAt(int level);

// The levels that players have completed and not yet claimed, oldest first. A level is completed when the
// experience gathered in it reaches its end; what lies beyond counts towards the next.
class Levels {
public:
    static Levels& Of(StandIn& standIn);

    // Completes every level that the account's experience covers.
    void Settle(Account& account);
    std::vector<int> Unclaimed(int accountId) const;
    // Pays the oldest completed level once. False when none waits.
    bool Claim(Account& account);

    struct Waiting {
        int AccountID{};
        int Level{};

        JSON_FIELDS(Waiting, AccountID, Level)
    };

    static constexpr auto FileName = "levels.json";
    List<Waiting> Queue;

    JSON_FIELDS(Levels, Queue)
};

} // namespace standin
