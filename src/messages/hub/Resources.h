#pragma once

// The one record that counts resources, in its three roles: a wallet, a price and a reward.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct CashPrizeInfo;
struct CostInfo;
struct OwnedCosmetic;
struct RewardInfo;
struct StickerPack;
struct TextMessage;

struct ResourceInfo {
    int Coin{};
    int Ticket{};             // "Energy" to players
    int VIPAccountDuration{}; // seconds left in a wallet, seconds granted in a reward
    Records<StickerPack> StickerPacks;
    Records<TextMessage> TextMessages;
    Records<AvatarFrame> AvatarFrames;
    List<int> OwnedStickerPacks;
    Records<OwnedCosmetic> OwnedCosmetics;
    int VIPAccountTotalDuration{}; // seconds of the whole current VIP period
    int XP{};                      // rewards only: a player's own is in the level record
    int Gift{};
    int Shovel{};
    Record<nimbo::CashPrizeInfo> CashPrizeInfo; // shown in place of the reward, never credited

    bool IsVip() const { return VIPAccountDuration > 0; }
    bool CanAfford(const CostInfo& price) const;
    // Checks nothing, since the hub has already accepted the price: a balance may fall below 0.
    void Pay(const CostInfo& price);
    // Takes all of a reward but its experience, which goes to the level record. The bonus comes only with coins.
    void Credit(const RewardInfo& reward, int vipBonusCoins);

    WIRE_FIELDS(ResourceInfo, (0, Coin), (1, Ticket), (2, VIPAccountDuration), (3, StickerPacks), (4, TextMessages),
                (5, AvatarFrames), (6, OwnedStickerPacks), (7, OwnedCosmetics), (8, VIPAccountTotalDuration), (9, XP),
                (10, Gift), (11, Shovel), (12, CashPrizeInfo))
};

// A price. Only its coins and tickets count.
struct CostInfo : ResourceInfo {
    enum class Currency { None, Coin, Ticket };
    struct Label {
        Currency currency{};
        int amount{};
    };

    bool IsFree() const { return Coin == 0 && Ticket == 0; }
    // A price is shown in one currency, though both are checked and paid.
    Label Shown() const;

    WIRE_FIELDS(CostInfo)
};

struct RewardInfo : ResourceInfo {
    // Reward badges look at the coins alone.
    bool IsEmpty() const { return Coin == 0; }

    WIRE_FIELDS(RewardInfo)
};

struct GetUserResourceReq : Message {
    WIRE_CASE(GetUserResourceReq, 225)
};

struct GetUserResourceRes : Message {
    Record<ResourceInfo> Resource;

    WIRE_CASE(GetUserResourceRes, 226, (0, Resource))
};

} // namespace common::nimbo
