#pragma once

#include "appdriver/AppTest.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

// A player with 1,000 coins and 10 tickets, on level 3 with 300 of its 1,000 points.
struct WalletFixture : AppTest {
    WalletFixture()
    {
        Player().Resource = nimbo::ResourceInfo{.Coin = 1000, .Ticket = 10};
        Player().CurrentXpLevel = Level(3, 300, 1000);
    }

    static nimbo::XpLevelInfo Level(int level, int xp, int maxXp)
    {
        return {{.Level = level, .Progress = maxXp ? xp * 100 / maxXp : 0, .MaxLevel = 50}, maxXp, xp};
    }
    static nimbo::CostInfo Price(int coins, int tickets) { return {{.Coin = coins, .Ticket = tickets}}; }
    static ResourceManager& Wallet() { return *ResourceManager::instance; }

    static void Earn(const nimbo::ResourceInfo& reward, int vipBonus = 0, bool animated = true)
    {
        Wallet().IncreaseReward(nimbo::RewardInfo{reward}, vipBonus, "Extra", "Wheel", animated);
    }
    static void Pay(int coins, int tickets, bool animated = true)
    {
        Wallet().DecreaseCost(Price(coins, tickets), "Profile", "Nickname", animated);
    }
};
