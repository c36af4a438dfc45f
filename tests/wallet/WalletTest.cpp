#include "WalletFixture.h"

using namespace nimbo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Holdings : WalletFixture {
    Holdings()
    {
        EnterMainScene();
        Record("coin", Wallet().OnPlayerCoinChanged);
        Record("ticket", Wallet().OnPlayerTicketChanged);
        Record("gift", Wallet().OnPlayerGiftChanged);
        Record("shovel", Wallet().OnPlayerShovelChanged);
        Wallet().OnPlayerXpIncreased.Subscribe(&engine, [this](const XpIncrement& xp) {
            events << QString("xp %1+%2=%3").arg(xp.beforeIncrementValue).arg(xp.addedValue).arg(xp.finalValue);
        });
        app.Audio().heard.clear();
    }

    void Record(const QString& name, ResourceManager::ResouceIntegerEvent& event)
    {
        event.Subscribe(&engine, [this, name](const ResourceChange& change) {
            events
                << QString("%1 %2(%3)=%4").arg(name).arg(change.addedValue).arg(change.vipBonus).arg(change.finalValue);
        });
    }

    static const XpLevelInfo& CurrentLevel() { return *NetworkManager::ActiveUser->CurrentXpLevel; }

    QStringList events;
};

TEST_F(Holdings, ARewardIsCreditedInOrderWithTheBonusOnCoinsAloneAndExperienceCapped)
{
    Earn({.Coin = 100, .Ticket = 2, .VIPAccountDuration = 2 * 86400, .XP = 750, .Gift = 3, .Shovel = 7}, 20);

    EXPECT_THAT(events, ElementsAre("coin 100(20)=1120", "ticket 2(0)=12", "xp 300+750=1000", "gift 3(20)=3",
                                    "shovel 7(20)=7"));
    EXPECT_EQ(CurrentLevel().Progress, 100);
    EXPECT_EQ(CurrentLevel().Level, 3);
    EXPECT_TRUE(Wallet().IsVip());
    EXPECT_EQ(Wallet().GetVipDaysRemaining(), 2);
    EXPECT_THAT(app.Audio().heard, ElementsAre("coin-source"));
    EXPECT_THAT(app.Analytics().events, Contains("Player:Xp:750"));
}

TEST_F(Holdings, EmptyAndMissingRecordsAreSilentButVipTimeStillCounts)
{
    Wallet().IncreaseVipDuration(60);
    ASSERT_TRUE(Wallet().IsVip());

    Earn({.VIPAccountDuration = -60}, 20);
    Wallet().IncreaseReward(nullptr, 20, "Extra", "Wheel");
    Wallet().DecreaseCost(nullptr, "Shop", "Pack");
    Wallet().SetPlayerXpLevel(nullptr);

    EXPECT_FALSE(Wallet().IsVip());
    EXPECT_EQ(Wallet().GetCoins(), 1000);
    EXPECT_EQ(CurrentLevel().Level, 3);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(app.Audio().heard, IsEmpty());
}

TEST_F(Holdings, APriceIsPaidUncheckedAndOnlyCoinsMakeASound)
{
    EXPECT_TRUE(Wallet().HasCost(Price(1000, 10)));
    EXPECT_FALSE(Wallet().HasCost(Price(1001, 0)));
    EXPECT_FALSE(Wallet().HasCost(Price(0, 11)));
    EXPECT_TRUE(Wallet().HasCoin(Price(1000, 11)));
    EXPECT_TRUE(Wallet().HasTicket(Price(1001, 10)));

    Pay(0, 5);
    EXPECT_THAT(app.Audio().heard, IsEmpty());
    Pay(1200, 0);

    EXPECT_THAT(events, ElementsAre("ticket -5(0)=5", "coin -1200(0)=-200"));
    EXPECT_THAT(app.Audio().heard, ElementsAre("coin-sink"));
}

TEST_F(Holdings, GiftsGoByAmountAndShovelsByWhatRemains)
{
    Earn({.Gift = 3, .Shovel = 7});
    events.clear();

    Wallet().DecreaseGift(2);
    Wallet().DecreaseShovel(4);

    EXPECT_THAT(events, ElementsAre("gift 2(0)=1", "shovel 1(0)=4"));
    EXPECT_EQ(NetworkManager::ActiveUser->Resource->Shovel, 4);
    EXPECT_TRUE(Wallet().HasGift(1));
    EXPECT_FALSE(Wallet().HasGift(2));
}

TEST_F(Holdings, ANewLevelBringsOnlyTheCoinsOfItsReward)
{
    XpLevelInfo next = Level(4, 0, 0);
    next.Reward = RewardInfo{{.Coin = 250, .Ticket = 5}};

    Wallet().SetPlayerXpLevel(next);
    Earn({.XP = 10});

    EXPECT_EQ(CurrentLevel().Level, 4);
    EXPECT_EQ(CurrentLevel().Progress, 0);
    EXPECT_EQ(CurrentLevel().Reward->Coin, 250);
    EXPECT_EQ(CurrentLevel().Reward->Ticket, 0);
}

TEST_F(Holdings, CosmeticsAreSelectedWithinTheirOwnGameAndCollection)
{
    ResourceInfo& owned = NetworkManager::ActiveUser.Edit().Resource.Edit();
    owned.OwnedStickerPacks = {4};
    owned.OwnedCosmetics = {nullptr, OwnedCosmetic{.GameID = 2, .TypeID = 1, .ID = 8, .Selected = true}};
    Cosmetic marble;
    marble.ID = 8;
    marble.ItemName = "Marble";
    const auto selectedName = [&](int gameId) {
        return Wallet().GetSelectedCosmeticName({.ID = gameId}, {.TypeID = 1, .Items = {nullptr, marble}});
    };
    EXPECT_TRUE(Wallet().HasStickerPack(4));
    EXPECT_FALSE(Wallet().HasStickerPack(5));
    EXPECT_FALSE(Wallet().HasCosmetic(0, 0, 0));
    EXPECT_FALSE(Wallet().HasCosmetic(1, 1, 8));

    bool isSelected = true;
    Wallet().ClaimCosmetic(1, 1, 8);
    EXPECT_TRUE(Wallet().HasCosmetic(1, 1, 8, isSelected));
    EXPECT_FALSE(isSelected);

    Wallet().SelectCosmetic(1, 1, 8);
    EXPECT_EQ(selectedName(1), "Marble");

    Wallet().DeselectAllPurchasedCosmetics(1, 1);
    EXPECT_EQ(selectedName(1), "NotFound");
    EXPECT_EQ(selectedName(2), "Marble");
}

} // namespace
