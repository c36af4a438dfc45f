/*
 * Pays for followed social pages and watched adverts, and keeps the countdowns the app shows for
 * the adverts. The social rewards rest on a flag in the account, the adverts on two tables of
 * moments by account. Claims and the snapshot work out the seconds left from those tables, and
 * copy them into the account for the app to read.
 */
#include "standin/families/FreeCoins.h"

#include "engine/Clock.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

DateTime Now()
{
    return DateTime::From(Clock::Instance->UtcNow());
}

// Rounds up, so 0.2 seconds left reads as 1 and 0 means the moment has come. A moment in the past
// also gives 0.
int SecondsUntil(const DateTime& moment)
{
    return static_cast<int>(std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::seconds>(moment - Now()).count()));
}

ClaimWatchAdRewardRes ClaimCoins(StandIn& standIn, Account& account)
{
    FreeCoins& freeCoins = FreeCoins::Of(standIn);
    const auto& watchAd = standIn.configs.FreeCoinInfos->WatchAd;
    // Must come before the limit is checked, since it may start a new period and set AdsWatched to
    // 0. Otherwise a player at the limit would be refused once more after the period had ended.
    const int secondsLeft = freeCoins.SecondsToReset(account);
    if (account.AdsWatched >= watchAd->WatchLimit)
        return {.Result = false, .AdsWatched = account.AdsWatched, .RemainingTimeToReset = secondsLeft};

    // With a limit of 3, the claims that find 0, 1 and 2 are paid, and the one that finds 3 is
    // refused until the period ends.
    account.AdsWatched += 1;
    Credit(account, *watchAd->Reward);
    account.RemainingTimeToResetWatchAd = secondsLeft;
    return {.Result = true, .AdsWatched = account.AdsWatched, .RemainingTimeToReset = secondsLeft};
}

ClaimWatchAdRewardRes ClaimShovel(StandIn& standIn, Account& account)
{
    FreeCoins& freeCoins = FreeCoins::Of(standIn);
    if (const int wait = freeCoins.SecondsToShovel(account); wait > 0)
        return {.Result = false, .RemainingTimeToReset = wait};

    RewardInfo shovel;
    shovel.Shovel = 1;
    Credit(account, shovel);
    freeCoins.ShovelDueAt.Set(account.ID, Now() + std::chrono::seconds(freeCoins.shovelWaitSeconds));
    account.RemainingTimeToResetWatchShovelAd = freeCoins.shovelWaitSeconds;
    return {.Result = true, .RemainingTimeToReset = freeCoins.shovelWaitSeconds};
}

} // namespace

FreeCoins& FreeCoins::Of(StandIn& standIn)
{
    return standIn.store.Get<FreeCoins>();
}

int FreeCoins::SecondsToReset(Account& account)
{
    // A first period and one after a gap both run from now, not from the old end: a period begun
    // at 0 and next asked about at second 700 is followed by one that ends at 1300.
    if (!PeriodEndsAt.Contains(account.ID) || PeriodEndsAt.Value(account.ID) <= Now()) {
        account.AdsWatched = 0;
        PeriodEndsAt.Set(account.ID, Now() + std::chrono::seconds(periodSeconds));
    }
    return SecondsUntil(PeriodEndsAt.Value(account.ID));
}

int FreeCoins::SecondsToShovel(const Account& account) const
{
    // An account that has had no free shovel has no entry and need not wait.
    return ShovelDueAt.Contains(account.ID) ? SecondsUntil(ShovelDueAt.Value(account.ID)) : 0;
}

void ServeFreeCoins(StandIn& standIn)
{
    standIn.snapshotParts.push_back([&standIn](Account& account, AuthenticateRes&) {
        FreeCoins& freeCoins = FreeCoins::Of(standIn);
        // The stored countdowns do not run down by themselves, so they are worked out afresh for
        // the snapshot. This call can start a period, as a claim can.
        account.RemainingTimeToResetWatchAd = freeCoins.SecondsToReset(account);
        account.RemainingTimeToResetWatchShovelAd = freeCoins.SecondsToShovel(account);
    });

    // The hub cannot see whether the page was followed, so a claim is paid once whatever happened there.
    standIn.hub.On<ClaimInstagramRewardReq>([&standIn](Client& client, const ClaimInstagramRewardReq&) {
        Account& account = standIn.accounts.Of(client);
        if (account.ClaimedInstagramReward)
            return ClaimInstagramRewardRes{.Result = false};
        account.ClaimedInstagramReward = true;
        Credit(account, *standIn.configs.FreeCoinInfos->Instagram->Reward);
        return ClaimInstagramRewardRes{.Result = true};
    });
    standIn.hub.On<ClaimTelegramRewardReq>([&standIn](Client& client, const ClaimTelegramRewardReq&) {
        Account& account = standIn.accounts.Of(client);
        if (account.ClaimedTelegramReward)
            return ClaimTelegramRewardRes{.Result = false};
        account.ClaimedTelegramReward = true;
        Credit(account, *standIn.configs.FreeCoinInfos->Telegram->Reward);
        return ClaimTelegramRewardRes{.Result = true};
    });

    standIn.hub.On<ClaimWatchAdRewardReq>([&standIn](Client& client, const ClaimWatchAdRewardReq& request) {
        Account& account = standIn.accounts.Of(client);
        // Every reward kind other than the shovel is paid as coins.
        return request.AdReward == AdReward::Shovel ? ClaimShovel(standIn, account) : ClaimCoins(standIn, account);
    });
}

} // namespace standin
