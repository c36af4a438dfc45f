/*
 * Covers the sums behind the economy: prices and wallets, rewards, experience, VIP bonuses,
 * weighted draws and the choice of adverts. The tests are tables of amounts, and the wallet or
 * level is built anew for each row because Pay, Credit and AddXp change it in place. Many rows sit
 * at the edges of int, where the result has to stop at the limit instead of wrapping round.
 * Negative amounts get rows of their own, since whether they count differs from one rule to the
 * next.
 */
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "messages/hub/ShopConfiguration.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace nimbo;
using testing::ElementsAre;

TEST(Price, IsShownInOneCurrencyButCheckedAndPaidInBoth)
{
    using enum CostInfo::Currency;
    // Coins are the currency shown when a price has both, yet the tickets still decide whether it
    // is affordable. A price below zero is not free, but it shows no currency and leaves the
    // wallet as it was; subtracting INT_MIN would otherwise add coins and overflow.
    const struct {
        const char* what;
        ResourceInfo price;
        bool free;
        CostInfo::Label shown;
        bool affordable;
        std::pair<int, int> left;
    } rows[] = {
        {"all there is", {.Coin = 5, .Ticket = 3}, false, {Coin, 5}, true, {0, 0}},
        {"a coin short", {.Coin = 6}, false, {Coin, 6}, false, {-1, 3}},
        {"a ticket short", {.Coin = 1, .Ticket = 4}, false, {Coin, 1}, false, {4, -1}},
        {"tickets alone", {.Ticket = 2}, false, {Ticket, 2}, true, {5, 1}},
        {"gifts are no price", {.Gift = 9}, true, {None, 0}, true, {5, 3}},
        {"below zero pays nothing out", {.Coin = INT_MIN, .Ticket = -1}, false, {None, 0}, true, {5, 3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const CostInfo price{row.price};
        ResourceInfo wallet{.Coin = 5, .Ticket = 3};

        EXPECT_EQ(price.IsFree(), row.free);
        EXPECT_EQ(price.Shown().currency, row.shown.currency);
        EXPECT_EQ(price.Shown().amount, row.shown.amount);
        EXPECT_EQ(wallet.CanAfford(price), row.affordable);
        // Pay comes last because it changes the wallet that CanAfford reads. It doesn't check the
        // balance itself: a price of 6 coins leaves -1, so callers have to ask CanAfford first.
        wallet.Pay(price);
        EXPECT_EQ(std::pair(wallet.Coin, wallet.Ticket), row.left);
    }
}

TEST(Reward, CreditsOnlyGainsAndVipTimeOfEitherSign)
{
    // The bonus of 20 is added only along with coins: 10 + 100 + 20 = 130, while a reward of one
    // ticket leaves the coins at 10. A negative VIP duration is taken off, 10 - 4 = 6, but other
    // negative amounts are ignored. Sums that don't fit stop at INT_MAX.
    const struct {
        const char* what;
        ResourceInfo reward;
        std::vector<int> coinTicketVipGiftShovel;
    } rows[] = {
        {"gains", {.Coin = 100, .Ticket = 1, .VIPAccountDuration = 2, .Gift = 3, .Shovel = 4}, {130, 11, 12, 13, 14}},
        {"no bonus without coins", {.Ticket = 1}, {10, 11, 10, 10, 10}},
        {"losses", {.Coin = -1, .Ticket = -1, .VIPAccountDuration = -4, .Gift = -1, .Shovel = -1}, {10, 10, 6, 10, 10}},
        {"too much to count", {.Coin = INT_MAX, .VIPAccountDuration = INT_MAX}, {INT_MAX, 10, INT_MAX, 10, 10}},
    };
    for (const auto& row : rows) {
        ResourceInfo wallet{.Coin = 10, .Ticket = 10, .VIPAccountDuration = 10, .Gift = 10, .Shovel = 10};
        wallet.Credit(RewardInfo{row.reward}, 20);
        EXPECT_EQ(std::vector({wallet.Coin, wallet.Ticket, wallet.VIPAccountDuration, wallet.Gift, wallet.Shovel}),
                  row.coinTicketVipGiftShovel)
            << row.what;
    }
}

TEST(Experience, StopsAtTheEndOfTheLevel)
{
    // Progress is the claimed share in whole percent, cut down: 339 of 1000 gives 33. A gain below
    // zero changes nothing, so the starting progress of 7 survives. A level with a maximum of 0
    // must not be divided by, and a negative total shows as 0.
    const struct {
        int claimed, max, gain, claimedAfter, progressAfter;
    } rows[] = {
        {90, 100, 30, 100, 100}, {300, 1000, 39, 339, 33}, {90, 100, INT_MAX, 100, 100},
        {90, 100, -5, 90, 7},    {0, 0, 5, 0, 0},          {INT_MIN, 1, 1, INT_MIN + 1, 0},
    };
    for (const auto& row : rows) {
        XpLevelInfo level{{.Progress = 7}, row.max, row.claimed};
        level.AddXp(row.gain);
        EXPECT_EQ(std::pair(level.ClaimedXp, level.Progress), std::pair(row.claimedAfter, row.progressAfter))
            << row.claimed << " + " << row.gain << " of " << row.max;
    }
}

TEST(VipBonus, IsAPercentageInSinglePrecisionCutTowardZero)
{
    // 199 coins at 10 percent make 19.9, which is cut to 19. Above 2^24 a float holds only even
    // whole numbers, so 16,777,299 becomes 16,777,300 and one percent of it is 167,773. Negative
    // percentages give 0, and a bonus too large for int stops at INT_MAX.
    const struct {
        int coins, percent;
        bool vip;
        int bonus;
    } rows[] = {
        {199, 10, true, 19},
        {7, 10, true, 0},
        {199, 10, false, 0},
        {199, -10, true, 0},
        {100'000'000, 50, true, 50'000'000}, // the product needs 64 bits
        {16'777'299, 1, true, 167'773},      // an exact division gives one fewer
        {INT_MAX, INT_MAX, true, INT_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.coins << " at " << row.percent);
        // Purchases and wins read separate percentages but must calculate alike, so both go
        // through the same rows.
        const GameConfigs::VIPAccountInfo onPurchases{.MoreCoinPercentInPurchase = row.percent};
        const GameConfigs::VIPAccountInfo onWins{.MoreCoinPercentInWin = row.percent};
        EXPECT_EQ(onPurchases.PurchaseBonus(row.coins, row.vip), row.bonus);
        EXPECT_EQ(onWins.WinBonus(row.coins, row.vip), row.bonus);
    }
}

TEST(WeightedDraw, PicksTheFirstIndexWhoseRunningSumReachesTheDraw)
{
    // The draw is a share of the total weight. For 1, 0, 3 the total is 4: a draw of 0.25 means 1,
    // which the first weight reaches, while 0.26 means 1.04 and goes on to index 2. A draw of 1
    // must not land on the trailing zero weight, and an empty or all-zero list gives 0.
    const struct {
        List<float> weights;
        float draw;
        int index;
    } rows[] = {
        {{1, 0, 3}, 0, 0},    {{1, 0, 3}, 0.25f, 0}, {{1, 0, 3}, 0.26f, 2}, {{0.1f, 0.2f, 0.7f, 0}, 1, 2},
        {{0, 0, 0}, 0.9f, 0}, {{}, 0.5f, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WeightedIndex(row.weights, row.draw), row.index) << "draw " << row.draw;
}

TEST(Adverts, ServicesAreTriedByPriorityAndThenInTheHubsOrder)
{
    using Service = GameConfigs::AdService;
    // Priority 0 keeps a service out even when its flag is set. Two entries share priority 2 and
    // must keep their order in the list, so the sort has to be stable.
    const GameConfigs::AdConfig config{.Services = {Service{"OM", true, 2}, Service{"Holvi", true, 0}, nullptr,
                                                    Service{"Adivery", true, 2}, Service{"Off", false, 0},
                                                    Service{"Tapsell", true, 0}, Service{"First", true, 1}}};
    std::vector<std::string> names;
    for (const auto& service : config.ServicesByPriority())
        names.push_back(service->Name.toStdString());

    EXPECT_THAT(names, ElementsAre("First", "OM", "Adivery"));
}

TEST(Adverts, AnInterstitialFollowsEveryFewGamesExceptForVips)
{
    // Collects which of the first nine finished games call for an advert. An interval of 0 or
    // below must give none, and 0 can't be used as a divisor.
    const auto dueAfter = [](int every, bool vip) {
        std::vector<int> games;
        for (int finished = 1; finished <= 9; ++finished) {
            if (GameConfigs::AdConfig{.GameCountForInterstitialAd = every}.IsInterstitialDue(finished, vip))
                games.push_back(finished);
        }
        return games;
    };
    EXPECT_THAT(dueAfter(3, false), ElementsAre(3, 6, 9));
    EXPECT_THAT(dueAfter(3, true), ElementsAre());
    EXPECT_THAT(dueAfter(0, false), ElementsAre());
    EXPECT_THAT(dueAfter(-3, false), ElementsAre());
}

TEST(Adverts, TheStoresLastQuitEntryWins)
{
    using Entry = GameConfigs::QuitAdConfig;
    // One store is listed twice, first disabled and then enabled. Here the later entry wins,
    // unlike the catalogue's first-match lookups.
    const GameConfigs configs{
        .QuitAdSettings = {Entry{Markets::Myket, false}, Entry{Markets::Myket, true}, Entry{Markets::GooglePlay}}};

    EXPECT_TRUE(configs.FindQuitAd(Markets::Myket)->Enabled);
    EXPECT_FALSE(configs.FindQuitAd(Markets::Cafebazaar));
}

} // namespace
