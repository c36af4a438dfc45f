#pragma once

#include "codec/DateTime.h"
#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// The rewards outside play: the social pages, each paid once per account, and the rewarded adverts. Coin adverts
// count against the configured limit in periods that start with the first claim after the last one ended; a free
// shovel comes once and then only after a wait.
struct FreeCoins {
    static constexpr auto FileName = "free-coins.json";

    static FreeCoins& Of(StandIn& standIn);

    int periodSeconds = 600;     // of the coin adverts' limit; not saved
    int shovelWaitSeconds = 300; // between free shovels; not saved

    Map<int, wire::DateTime> PeriodEndsAt; // by account
    Map<int, wire::DateTime> ShovelDueAt;  // by account

    // Starts the account's next period when its last has ended, which sets AdsWatched to 0. Seconds to the end.
    int SecondsToReset(Account& account);
    int SecondsToShovel(const Account& account) const;

    JSON_FIELDS(FreeCoins, PeriodEndsAt, ShovelDueAt)
};

} // namespace standin
