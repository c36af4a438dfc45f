#include "standin/state/Wallet.h"

#include "messages/hub/Levels.h"

namespace standin {

void Credit(Account& account, const nimbo::RewardInfo& reward, int vipBonusCoins)
{
    nimbo::ResourceInfo& wallet = account.Resource.Edit();
    wallet.Credit(reward, vipBonusCoins);
    if (reward.XP > 0)
        account.CurrentXpLevel.Edit().AddXp(reward.XP);
    if (reward.VIPAccountDuration > 0)
        wallet.VIPAccountTotalDuration = wallet.VIPAccountDuration;
    account.IsVip = wallet.IsVip();
}

bool Charge(Account& account, const nimbo::CostInfo& price)
{
    if (!account.Resource->CanAfford(price))
        return false;
    account.Resource.Edit().Pay(price);
    return true;
}

} // namespace standin
