#include "HeaderFixture.h"
#include "shell/header/flyins/HeaderPrizes.h"
#include "shell/header/flyins/ResourceFigures.h"

namespace {

struct FlyIn : HeaderFixture {
    FlyIn()
    {
        EnterInEnglish();
        engine.Advance(0.1s);
    }

    template <class Effect>
    static std::vector<Effect*> All()
    {
        return UI_Manager::Instance->FindAll<Effect>();
    }
    int FlyingCoins() { return app.Count("Coin_PrizeItem_VFX"); }
};

TEST_F(FlyIn, AGainSendsFourToTwentyCoinsThatCleanUpAfterThemselves)
{
    for (const auto& [gain, coins] : {std::pair{1, 4}, {49, 4}, {59, 5}, {200, 20}, {90'000, 20}}) {
        Earn({.Coin = gain});
        EXPECT_EQ(FlyingCoins(), coins) << gain;

        engine.Advance(6.1s);
        EXPECT_EQ(All<PrizeItem_VFX>().size() + All<ResourceFigure>().size(), 0);
    }
}

TEST_F(FlyIn, CoinsLandOneAfterAnotherOnTheHeadersCoinWhereverItIs)
{
    const auto landed = [] {
        return std::ranges::count_if(All<PrizeItem_VFX>(),
                                     [](auto* coin) { return coin->property("reachedTarget").toBool(); });
    };
    Earn({.Coin = 200});
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);

    engine.Advance(1.3s);
    EXPECT_EQ(landed(), 0);
    engine.Advance(1s);
    EXPECT_THAT(landed(), testing::AllOf(testing::Gt(0), testing::Lt(20)));
    engine.Advance(1.1s);

    const QQuickItem* box = app.Find("coinButton");
    ASSERT_GT(landed(), 0);
    for (const PrizeItem_VFX* coin : All<PrizeItem_VFX>())
        EXPECT_TRUE(box->contains(box->mapFromItem(coin->View(), coin->property("position").toPointF())));
    engine.Advance(0.4s);
    EXPECT_DOUBLE_EQ(Panel().coins->property("scale").toDouble(), 1);
}

TEST_F(FlyIn, AGainCountsUpAndThenItsVipBonusDoes)
{
    Earn({.Coin = 100}, 20);
    EXPECT_EQ(FlyingCoins(), 10);
    engine.Advance(0.9s);
    EXPECT_FALSE(app.Shows("amountText"));
    engine.Advance(0.5s);
    EXPECT_EQ(app.TextOf("amountText"), "100");
    EXPECT_EQ(Coins(), "1,000");

    engine.Advance(0.4s);
    EXPECT_THAT(Coins(), testing::AllOf(testing::Gt("1,000"), testing::Lt("1,100")));
    engine.Advance(0.5s);
    EXPECT_EQ(Coins(), "1,100");
    EXPECT_EQ(FlyingCoins(), 14);

    engine.Advance(1.2s);
    EXPECT_EQ(app.TextOf("amountText"), "20");
    EXPECT_EQ(Coins(), "1,100");
    engine.Advance(1s);
    EXPECT_EQ(Coins(), "1,120");
}

TEST_F(FlyIn, OverlappingChangesEndOnTheTrueBalance)
{
    Earn({.Coin = 100}, 20);
    Pay(300, 0);
    engine.Advance(5s);
    EXPECT_EQ(Coins(), "820");

    Earn({.Coin = 100});
    Pay(20, 0, false);
    engine.Advance(3s);
    EXPECT_EQ(Coins(), "900");
}

TEST_F(FlyIn, ASpendCountsDownOnceItsFigureHasFallen)
{
    Pay(40, 2);
    EXPECT_EQ(Tickets(), "8");
    engine.Advance(0.5s);
    EXPECT_EQ(app.Count("amountText"), 1);
    EXPECT_EQ(app.TextOf("amountText"), "40");
    EXPECT_EQ(Coins(), "1,000");
    engine.Advance(0.3s);
    EXPECT_GT(Panel().coins->property("scale").toDouble(), 1.1);
    engine.Advance(1.3s);
    EXPECT_EQ(Coins(), "960");
    EXPECT_TRUE(All<ResourceFigure>().empty());

    // Without the default animation it is the tickets that play it.
    Pay(60, 3, false);
    EXPECT_EQ(Coins(), "900");
    EXPECT_EQ(Tickets(), "8");
    engine.Advance(1.5s);
    EXPECT_EQ(Tickets(), "5");
}

TEST_F(FlyIn, AWheelsPrizeCountsUpToWhatIsAlreadyCredited)
{
    Earn({.Ticket = 500});
    Panel().AnimateTicketText(500);

    engine.Advance(1.5s);
    EXPECT_EQ(Tickets(), "510");
    engine.Advance(0.2s);
    EXPECT_LT(Tickets().toInt(), 200);
    engine.Advance(0.7s);
    EXPECT_EQ(Tickets(), "510");
}

TEST_F(FlyIn, ANewLevelWaitsUntilEveryGainOfExperienceHasBeenShown)
{
    Earn({.XP = 25});
    EXPECT_EQ(app.Count("XP_PrizeItem_VFX"), 10);
    engine.Advance(1s);
    Earn({.XP = 3});
    EXPECT_EQ(app.Count("XP_PrizeItem_VFX"), 13);
    engine.Advance(1.3s);
    EXPECT_EQ(app.TextOf("xpText"), "325/1,000");
    EXPECT_DOUBLE_EQ(app.Property("xpText", "value").toDouble(), 0.32);

    Wallet().SetPlayerXpLevel(Level(4, 0, 2000));
    Panel().headerXpLevel->RefreshXpLevel();
    EXPECT_EQ(app.TextOf("levelText"), "3");
    engine.Advance(1s);
    EXPECT_EQ(app.TextOf("levelText"), "4");
    EXPECT_EQ(app.TextOf("xpText"), "0/2,000");
}

TEST_F(FlyIn, NothingFliesOverAGameThatCoversTheHeader)
{
    Earn({.Coin = 30});

    UI_Manager::Instance->ToggleInGameState(true);
    EXPECT_EQ(FlyingCoins(), 0);
    UI_Manager::Instance->ToggleInGameState(false);
    EXPECT_EQ(FlyingCoins(), 4);
}

TEST_F(FlyIn, MovingPartsRemoveTheirEffectAndAnItemWithoutATargetStays)
{
    const QPointer item = Panel().Create<SceneObject>()->Create<Tween_ItemToDestination>(QPointF(5, 5), QPointF());
    const QPointer group = Panel().Create<SceneObject>()->Create<Tween_ChildrenToDestination>(QPointF(), QPointF(9, 9));

    engine.Advance(3.9s);
    EXPECT_EQ(item->Position(), QPointF(5, 5));
    EXPECT_EQ(group->Position(), QPointF(9, 9));
    engine.Advance(2.5s);
    EXPECT_FALSE(item);
    EXPECT_TRUE(group);
    engine.Advance(0.3s);
    EXPECT_FALSE(group);
}

} // namespace
