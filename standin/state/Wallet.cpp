/*
 * Pays rewards into an account and takes prices out of it, keeping the level's progress and the
 * VIP flag in step with the new totals.
 */
#include "standin/state/Wallet.h"

#include "messages/hub/Levels.h"

#include <algorithm>
#include <climits>

namespace standin {

void Credit(Account& account, const nimbo::RewardInfo& reward, int vipBonusCoins)
{
    if (Ledger::Instance)
        Ledger::Instance->payments.push_back({account.ID, reward, vipBonusCoins});
    nimbo::ResourceInfo& wallet = account.Resource.Edit();
    wallet.Credit(reward, vipBonusCoins);
    if (reward.XP > 0) {
        // What goes beyond the level's end is kept for the next level check, which completes every level it covers.
        nimbo::XpLevelInfo& level = account.CurrentXpLevel.Edit();
        // Added in 64 bits and capped, as the sum of two ints can overflow.
        level.ClaimedXp = static_cast<int>(std::min<std::int64_t>(std::int64_t{level.ClaimedXp} + reward.XP, INT_MAX));
        // A percentage, rounded down and capped: 250 of 400 XP gives 62, and 500 of 400 gives 100.
        level.Progress
            = level.MaxXp > 0
                  ? static_cast<int>(std::min<std::int64_t>(std::int64_t{level.ClaimedXp} * 100 / level.MaxXp, 100))
                  : 0;
    }
    if (reward.VIPAccountDuration > 0)
        wallet.VIPAccountTotalDuration = wallet.VIPAccountDuration;
    account.IsVip = wallet.IsVip();
}

bool Charge(Account& account, const nimbo::CostInfo& price)
{
    // A negative gift price counts as zero, so that paying cannot add gifts.
    const int gifts = std::max(price.Gift, 0);
    if (!account.Resource->CanAfford(price) || account.Resource->Gift < gifts)
        return false;
    nimbo::ResourceInfo& wallet = account.Resource.Edit();
    wallet.Pay(price);
    wallet.Gift -= gifts;
    return true;
}

} // namespace standin
