#pragma once

// The configuration's adverts, free coins, VIP bonuses, shop listing and daily wheel.

#include "messages/hub/Configuration.h"

namespace common::nimbo {

struct ExchangeItem;
struct PurchaseItem;
struct RewardInfo;

struct GameConfigs::AdService {
    Text Name;
    bool Enabled{};
    int Priority{}; // the lowest is tried first

    WIRE_FIELDS(GameConfigs::AdService, (0, Name), (1, Enabled), (2, Priority))
};

struct GameConfigs::AdConfig {
    Records<AdService> Services;
    int GameCountForInterstitialAd{}; // finished games between two; none unless above 0

    // The enabled services, in the order in which to try them.
    Records<AdService> ServicesByPriority() const;
    bool IsInterstitialDue(int finishedGames, bool isVip) const;

    WIRE_FIELDS(GameConfigs::AdConfig, (0, Services), (1, GameCountForInterstitialAd))
};

struct GameConfigs::QuitAdConfig {
    Markets Market{};
    bool Enabled{};        // ask before quitting
    bool LocalAdEnabled{}; // show the picture while asking
    Text ImageURL;         // relative to the content base URL
    Text LinkURL;

    WIRE_FIELDS(GameConfigs::QuitAdConfig, (0, Market), (1, Enabled), (2, LocalAdEnabled), (3, ImageURL), (4, LinkURL))
};

struct GameConfigs::SocialFreeCoinData : Message {
    Text Url;
    Record<RewardInfo> Reward;

    WIRE_FIELDS(GameConfigs::SocialFreeCoinData, (0, Url), (1, Reward))
};

struct GameConfigs::WatchAdFreeCoinData : Message {
    int WatchLimit{};          // adverts in each period
    Record<RewardInfo> Reward; // for each advert

    WIRE_FIELDS(GameConfigs::WatchAdFreeCoinData, (0, WatchLimit), (1, Reward))
};

struct GameConfigs::FreeCoin : Message {
    Record<SocialFreeCoinData> Instagram;
    Record<SocialFreeCoinData> Telegram;
    Record<WatchAdFreeCoinData> WatchAd;

    WIRE_FIELDS(GameConfigs::FreeCoin, (0, Instagram), (1, Telegram), (2, WatchAd))
};

struct GameConfigs::FreeShovel : Message {
    Record<WatchAdFreeCoinData> WatchAd;

    WIRE_FIELDS(GameConfigs::FreeShovel, (0, WatchAd))
};

struct GameConfigs::VIPAccountInfo : Message {
    int MoreCoinPercentInPurchase{};
    int MoreCoinPercentInWin{};

    // The extra coins that come with so many bought or won.
    int PurchaseBonus(int coins, bool isVip) const;
    int WinBonus(int coins, bool isVip) const;

    WIRE_FIELDS(GameConfigs::VIPAccountInfo, (0, MoreCoinPercentInPurchase), (1, MoreCoinPercentInWin))
};

struct GameConfigs::PurchasePackage {
    Records<PurchaseItem> CoinPacks;
    Records<PurchaseItem> VIPAccountPacks;
    Records<PurchaseItem> StickerPacks;

    WIRE_FIELDS(GameConfigs::PurchasePackage, (0, CoinPacks), (1, VIPAccountPacks), (2, StickerPacks))
};

struct GameConfigs::ExchangePackage {
    Records<ExchangeItem> TicketPacks;

    WIRE_FIELDS(GameConfigs::ExchangePackage, (0, TicketPacks))
};

struct GameConfigs::DailyReward {
    List<float> DailyRewardChances; // the weight of each prize
    Records<RewardInfo> Rewards;    // in wheel order

    WIRE_FIELDS(GameConfigs::DailyReward, (0, DailyRewardChances), (1, Rewards))
};

struct GameConfigs::DynamicText : Message {
    Text ShopButtonTag;
    Record<LocaliseString> LocalisedShopButtonTag;

    WIRE_FIELDS(GameConfigs::DynamicText, (0, ShopButtonTag), (1, LocalisedShopButtonTag))
};

// The index that a uniform draw from 0 to 1, both included, picks by weight. It is 0 when there are no weights.
int WeightedIndex(const List<float>& weights, float draw);

} // namespace common::nimbo
