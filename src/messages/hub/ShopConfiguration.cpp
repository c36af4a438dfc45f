/*
 * Holds the arithmetic and choices behind adverts, VIP bonuses and the daily wheel, computed from
 * configuration records and the caller's arguments. Nothing here changes the configuration, so the
 * same input gives the same answer. Both VIP bonuses run through one helper and differ only in the
 * percentage they pass.
 */
#include "messages/hub/ShopConfiguration.h"

#include <limits>
#include <numeric>

namespace common::nimbo {

namespace {

int VipBonus(int coins, int percent, bool isVip)
{
    // A percentage of zero or less gives no bonus, so it can never take coins away.
    if (!isVip || percent <= 0)
        return 0;
    // Single precision is part of the rule: an exact division gives other amounts for large products.
    const float bonus = static_cast<float>(std::int64_t{coins} * percent) / 100;
    using Limits = std::numeric_limits<int>;
    // Clamping in double matters because float cannot hold the largest int exactly, and converting
    // an out-of-range value to int is undefined. The cast then drops the fraction: 15 coins at 10
    // percent give 1.5, which pays 1.
    return static_cast<int>(std::clamp<double>(bonus, Limits::min(), Limits::max()));
}

} // namespace

Record<GameConfigs::QuitAdConfig> GameConfigs::FindQuitAd(Markets market) const
{
    // The last match wins when a market is listed twice. Null entries are skipped, and the record
    // stays empty when no entry matches.
    Record<QuitAdConfig> last;
    for (const auto& entry : QuitAdSettings) {
        if (entry && entry->Market == market)
            last = entry;
    }
    return last;
}

Records<GameConfigs::AdService> GameConfigs::AdConfig::ServicesByPriority() const
{
    auto services = Services;
    // Two services are left out by name even when they are enabled.
    std::erase_if(services.Edit(), [](const auto& service) {
        return !service->Enabled || service->Name == u"Holvi" || service->Name == u"Tapsell";
    });
    // The sort is stable, so services of equal priority stay in their configured order.
    std::ranges::stable_sort(services.Edit(), {}, [](const auto& service) { return service->Priority; });
    return services;
}

bool GameConfigs::AdConfig::IsInterstitialDue(int finishedGames, bool isVip) const
{
    // The test above zero must come before the remainder, which would otherwise divide by zero.
    // With a count of 3, an advert is due after games 3, 6 and 9.
    return !isVip && GameCountForInterstitialAd > 0 && finishedGames % GameCountForInterstitialAd == 0;
}

int GameConfigs::VIPAccountInfo::PurchaseBonus(int coins, bool isVip) const
{
    return VipBonus(coins, MoreCoinPercentInPurchase, isVip);
}

int GameConfigs::VIPAccountInfo::WinBonus(int coins, bool isVip) const
{
    return VipBonus(coins, MoreCoinPercentInWin, isVip);
}

int WeightedIndex(const List<float>& weights, float draw)
{
    // The weights need not add up to 1, since the draw is scaled by their sum. Weights 1, 2, 1 and
    // a draw of 0.5 give a target of 2; the running sums are 1 and then 3, so index 1 is picked.
    const float target = draw * std::accumulate(weights.begin(), weights.end(), 0.0f);
    float sum = 0;
    for (int index = 0; const float weight : weights) {
        sum += weight;
        // A target exactly on a boundary goes to the earlier index.
        if (sum >= target)
            return index;
        ++index;
    }
    return 0;
}

} // namespace common::nimbo
