#include "messages/hub/Resources.h"

#include <limits>

namespace common::nimbo {

namespace {

// Amounts come from the hub, so a sum may lie beyond what a count can hold.
void Add(int& count, std::int64_t amount)
{
    using Limits = std::numeric_limits<int>;
    count = static_cast<int>(std::clamp<std::int64_t>(count + amount, Limits::min(), Limits::max()));
}

} // namespace

bool ResourceInfo::CanAfford(const CostInfo& price) const
{
    return Coin >= price.Coin && Ticket >= price.Ticket;
}

void ResourceInfo::Pay(const CostInfo& price)
{
    Add(Coin, -std::max(price.Coin, 0));
    Add(Ticket, -std::max(price.Ticket, 0));
}

void ResourceInfo::Credit(const RewardInfo& reward, int vipBonusCoins)
{
    if (reward.Coin > 0)
        Add(Coin, std::int64_t{reward.Coin} + vipBonusCoins);
    Add(Ticket, std::max(reward.Ticket, 0));
    Add(Gift, std::max(reward.Gift, 0));
    Add(Shovel, std::max(reward.Shovel, 0));
    // VIP time is the one thing that a reward can take away.
    Add(VIPAccountDuration, reward.VIPAccountDuration);
}

CostInfo::Label CostInfo::Shown() const
{
    if (Coin > 0)
        return {Currency::Coin, Coin};
    if (Ticket > 0)
        return {Currency::Ticket, Ticket};
    return {};
}

} // namespace common::nimbo
