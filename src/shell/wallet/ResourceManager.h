#pragma once

#include "engine/Event.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "transport/hub/HubTypes.h"

// A change of the coins, tickets, gifts or shovels. The item's type and id say, for analytics, what it came from or
// went to.
struct ResourceChange {
    int addedValue = 0; // below 0 for a price, and without the VIP bonus
    int finalValue = 0;
    int vipBonus = 0;
    QString itemType;
    QString itemId;
    bool playDefaultAnimation = false;
};

struct XpIncrement {
    int beforeIncrementValue = 0;
    int addedValue = 0;
    int finalValue = 0; // never above what the level needs
    QString itemType;
    QString itemId;
};

// The wallet: what the player holds, kept in NetworkManager::ActiveUser. A screen asks the hub first and mirrors here
// what the hub has granted or charged, so nothing is checked or clamped. A missing reward or price is an empty one.
class ResourceManager : public SceneObject {
public:
    using ResouceIntegerEvent = Event<ResourceChange>;
    using XpIncrementEvent = Event<XpIncrement>;

    static inline ResourceManager* instance = nullptr;

    void IncreaseReward(Record<nimbo::RewardInfo> rewardInfo, int vipBonus, const QString& itemType,
                        const QString& itemId, bool playDefaultAnimation = true);
    void DecreaseCost(Record<nimbo::CostInfo> costInfo, const QString& itemType, const QString& itemId,
                      bool playDefaultAnimation = true);
    // Reports the gifts given away as a positive amount.
    void DecreaseGift(int value);
    // Takes the count that remains, and always reports an amount of 1.
    void DecreaseShovel(int finalValue);
    void IncreaseVipDuration(int seconds);
    // Of the level's reward only the coins are taken over.
    void SetPlayerXpLevel(Record<nimbo::XpLevelInfo> nextLevel);

    int GetCoins() const { return Holdings().Coin; }
    int GetTickets() const { return Holdings().Ticket; }
    bool HasCoin(const Record<nimbo::CostInfo>& cost) const { return GetCoins() >= cost->Coin; }
    bool HasTicket(const Record<nimbo::CostInfo>& cost) const { return GetTickets() >= cost->Ticket; }
    bool HasCost(const Record<nimbo::CostInfo>& cost) const { return Holdings().CanAfford(*cost); }
    bool IsCostFree(const Record<nimbo::CostInfo>& cost) const { return cost->IsFree(); }
    bool HasGift(int value) const { return Holdings().Gift >= value; }

    bool IsVip() const { return Holdings().IsVip(); }
    int GetVipDaysRemaining() const;
    int GetVipDaysTotal() const;

    bool HasStickerPack(int packId) const;
    // A pack that the hub has sold.
    void AddStickerPack(int packId);
    bool HasCosmetic(int gameId, int cosmeticTypeID, int cosmeticId) const;
    bool HasCosmetic(int gameId, int cosmeticTypeID, int cosmeticId, bool& isSelected) const;
    void ClaimCosmetic(int gameId, int typeID, int cosmeticId);
    void DeselectAllPurchasedCosmetics(int gameId, int typeID);
    // Leaves the others of its collection as they are.
    void SelectCosmetic(int gameId, int typeID, int cosmeticId);
    // For analytics: "NotFound" when nothing of the collection is selected.
    QString GetSelectedCosmeticName(const nimbo::GameConfigs::GameConfig& game,
                                    const nimbo::CosmeticCollection& cosmeticCollection) const;

    ResouceIntegerEvent OnPlayerCoinChanged;
    ResouceIntegerEvent OnPlayerTicketChanged;
    ResouceIntegerEvent OnPlayerGiftChanged;
    ResouceIntegerEvent OnPlayerShovelChanged;
    XpIncrementEvent OnPlayerXpIncreased;

private:
    static const nimbo::ResourceInfo& Holdings();
    static nimbo::ResourceInfo& EditHoldings();

    void IncreaseXp(int xp, const QString& itemType, const QString& itemId);

    Publication<ResourceManager> m_publication{instance, this};
};
