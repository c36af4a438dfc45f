/*
 * Applies rewards and prices to the active user's record, then tells listeners what changed.
 * Balances are reached through Holdings for reading and EditHoldings for writing, so the manager
 * keeps no copy of its own. Events are raised after the edit, because they carry the resulting
 * total.
 */
#include "shell/wallet/ResourceManager.h"

#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/Utility.h"
#include "transport/session/NetworkManager.h"

void ResourceManager::IncreaseReward(Record<nimbo::RewardInfo> rewardInfo, int vipBonus, const QString& itemType,
                                     const QString& itemId, bool playDefaultAnimation)
{
    // The member pointer picks the same count from the reward and from the wallet. An amount of 0
    // raises no event.
    const auto announce = [&](const ResouceIntegerEvent& event, int nimbo::ResourceInfo::*count, int bonus) {
        if (const int added = (*rewardInfo).*count; added > 0)
            event.Raise({added, Holdings().*count, bonus, itemType, itemId, playDefaultAnimation});
    };

    // Must come before the announcements, which read the new totals from Holdings.
    EditHoldings().Credit(*rewardInfo, vipBonus);
    announce(OnPlayerCoinChanged, &nimbo::ResourceInfo::Coin, vipBonus);
    if (rewardInfo->Coin > 0)
        SoundManager::PlaySourceSfx();
    announce(OnPlayerTicketChanged, &nimbo::ResourceInfo::Ticket, 0);
    if (rewardInfo->XP > 0)
        IncreaseXp(rewardInfo->XP, itemType, itemId);
    announce(OnPlayerGiftChanged, &nimbo::ResourceInfo::Gift, vipBonus);
    announce(OnPlayerShovelChanged, &nimbo::ResourceInfo::Shovel, vipBonus);
}

void ResourceManager::IncreaseXp(int xp, const QString& itemType, const QString& itemId)
{
    nimbo::XpLevelInfo& level = NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit();
    // Copied out now, because `level` is a reference and AddXp changes it.
    const int before = level.ClaimedXp;
    level.AddXp(xp);
    // The amount is the full XP, even where the level's limit cuts it: 20 XP on 90 of 100 reports
    // 90, 20 and 100.
    OnPlayerXpIncreased.Raise({before, xp, level.ClaimedXp, itemType, itemId});
    GameAnalyticsManager::DesignEvent("Player:Xp:" + QString::number(xp));
}

void ResourceManager::DecreaseCost(Record<nimbo::CostInfo> costInfo, const QString& itemType, const QString& itemId,
                                   bool playDefaultAnimation)
{
    EditHoldings().Pay(*costInfo);
    if (costInfo->Coin > 0) {
        // A price of 30 is reported as -30, with the balance read after Pay.
        OnPlayerCoinChanged.Raise({-costInfo->Coin, GetCoins(), 0, itemType, itemId, playDefaultAnimation});
        SoundManager::PlaySinkSfx();
    }
    if (costInfo->Ticket > 0)
        OnPlayerTicketChanged.Raise({-costInfo->Ticket, GetTickets(), 0, itemType, itemId, playDefaultAnimation});
}

void ResourceManager::DecreaseGift(int value)
{
    // Nothing stops the count at 0 here; HasGift is the question to ask beforehand.
    EditHoldings().Gift -= value;
    OnPlayerGiftChanged.Raise({.addedValue = value, .finalValue = Holdings().Gift});
}

void ResourceManager::DecreaseShovel(int finalValue)
{
    EditHoldings().Shovel = finalValue;
    OnPlayerShovelChanged.Raise({.addedValue = 1, .finalValue = finalValue});
}

// Goes through Credit as a reward that holds only time, with a bonus of 0. No event is raised, so
// a display has to read the new duration itself.
void ResourceManager::IncreaseVipDuration(int seconds)
{
    nimbo::RewardInfo time;
    time.VIPAccountDuration = seconds;
    EditHoldings().Credit(time, 0);
}

void ResourceManager::SetPlayerXpLevel(Record<nimbo::XpLevelInfo> nextLevel)
{
    if (!nextLevel)
        return;
    nimbo::XpLevelInfo& level = NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit();
    // Taken before the level is overwritten: the assignment would replace the whole reward, while
    // only its coins should change.
    Record<nimbo::RewardInfo> reward = level.Reward;
    reward.Edit().Coin = nextLevel->Reward->Coin;
    level = *nextLevel;
    level.Reward = reward;
}

int ResourceManager::GetVipDaysRemaining() const
{
    // Part of a day is dropped: 129,600 s, a day and a half, gives 1.
    return Utility::SecondsToDays(Holdings().VIPAccountDuration);
}

int ResourceManager::GetVipDaysTotal() const
{
    return Utility::SecondsToDays(Holdings().VIPAccountTotalDuration);
}

const nimbo::ResourceInfo& ResourceManager::Holdings()
{
    return *NetworkManager::ActiveUser->Resource;
}

nimbo::ResourceInfo& ResourceManager::EditHoldings()
{
    return NetworkManager::ActiveUser.Edit().Resource.Edit();
}
