#pragma once

// The one place where an account gains or spends. It counts as the app does, so the two agree after every request.

#include "messages/hub/Resources.h"
#include "standin/state/Accounts.h"

namespace standin {

void Credit(Account& account, const nimbo::RewardInfo& reward, int vipBonusCoins = 0);

// Takes nothing from an account that cannot pay the whole price. Unlike the app's prices, it also spends gifts.
[[nodiscard]] bool Charge(Account& account, const nimbo::CostInfo& price);

} // namespace standin
