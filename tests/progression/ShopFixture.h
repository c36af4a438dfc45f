#pragma once

#include "appdriver/AppTest.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// The shop's packs as a test sets them, and the wallet on both sides.
struct ShopFixture : AppTest {
    static nimbo::PurchaseItem Pack(const QString& sku, nimbo::RewardInfo reward, int price)
    {
        nimbo::PurchaseItem pack;
        pack.SKU = sku;
        pack.RewardInfo = std::move(reward);
        pack.Price = price;
        return pack;
    }
    // The index serves only to make the SKU: CoinPack(1, 1000, 19000) is "coin_1", with 1000 coins
    // for 19000. The tests find the cards by these SKUs.
    static nimbo::PurchaseItem CoinPack(int index, int coins, int price)
    {
        nimbo::RewardInfo reward;
        reward.Coin = coins;
        return Pack(QString("coin_%1").arg(index), reward, price);
    }
    static nimbo::PurchaseItem VipPack(int index, int seconds, int price)
    {
        nimbo::RewardInfo reward;
        reward.VIPAccountDuration = seconds;
        return Pack(QString("vip_%1").arg(index), reward, price);
    }
    // The cost is in coins, not money: TicketPack(2, 20, 700) gives 20 tickets for 700 coins.
    static nimbo::ExchangeItem TicketPack(int index, int tickets, int coins)
    {
        nimbo::ExchangeItem pack;
        pack.SKU = QString("ticket_%1").arg(index);
        pack.RewardInfo.Edit().Ticket = tickets;
        pack.CostInfo.Edit().Coin = coins;
        return pack;
    }

    ShopFixture()
    {
        auto& purchases = standIn.configs.PurchasePackages.Edit();
        purchases.CoinPacks = {CoinPack(1, 1000, 19000), CoinPack(2, 3000, 49000)};
        // The durations are in seconds: 604800 is 7 days and 2592000 is 30 days.
        purchases.VIPAccountPacks = {VipPack(1, 604800, 29000), VipPack(2, 2592000, 79000)};
        standIn.configs.ExchangePackages.Edit().TicketPacks = {TicketPack(1, 5, 200), TicketPack(2, 20, 700)};
        standIn.configs.TicketAvailablityInApp = true;
        standIn.configs.VIPAccountInfos.Edit().MoreCoinPercentInPurchase = 20;
        standIn.configs.VIPAccountInfos.Edit().MoreCoinPercentInWin = 10;
        standIn.offers = {};
    }

    void SetVip(int seconds) { Player().Resource.Edit().VIPAccountDuration = seconds; }

    static int Coins() { return NetworkManager::ActiveUser->Resource->Coin; }
    static int Tickets() { return NetworkManager::ActiveUser->Resource->Ticket; }
    static int VipSeconds() { return NetworkManager::ActiveUser->Resource->VIPAccountDuration; }
    void ExpectWalletsAgree()
    {
        EXPECT_EQ(Coins(), Player().Resource->Coin);
        EXPECT_EQ(Tickets(), Player().Resource->Ticket);
        EXPECT_EQ(VipSeconds(), Player().Resource->VIPAccountDuration);
    }

    // Moves the clock by a tenth of a second, so a call right after a tap needs no Advance of its
    // own. An empty string means that no toast shows, which lets a table of cases expect silence.
    QString Toast()
    {
        engine.Advance(0.1s);
        return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString();
    }
};
