#pragma once

// The shop's items and offers, the coin-to-ticket exchange, and the claims of free rewards.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct CostInfo;
struct RewardInfo;

WIRE_ENUM(ExchangeErrors, std::int32_t, Ok = 0, WrongShopItem = 1, NotEnoughCoin = 2, NotEnoughTicket = 3)

WIRE_ENUM(GiftCodeError, std::int32_t, Ok = 0, AlreadyUsed = 1, InvalidCode = 2, CodeHasExpired = 3,
          MaxUseLimitReached = 4, NotAvailable = 5)

WIRE_ENUM(AdReward, std::int32_t, coin = 0, Shovel = 1)

struct NimboShopItem {
    Text SKU;
    Text Tag;
    Record<nimbo::RewardInfo> RewardInfo;
    Text Image;
    Text NewImage;
    Record<LocaliseString> LocalisedTag; // the ribbon; none when empty

    WIRE_FIELDS(NimboShopItem, (0, SKU), (1, Tag), (2, RewardInfo), (3, Image), (4, NewImage), (5, LocalisedTag))
};

// A pack that is priced in money.
struct PurchaseItem : NimboShopItem {
    int Price{};
    int OldPrice{}; // shown struck through when above 0

    WIRE_FIELDS(PurchaseItem, (50, Price), (51, OldPrice))
};

// Tickets for coins.
struct ExchangeItem : NimboShopItem {
    Record<nimbo::CostInfo> CostInfo;

    WIRE_FIELDS(ExchangeItem, (50, CostInfo))
};

struct SpecialOffer : Message {
    Record<nimbo::PurchaseItem> PurchaseItem;
    Text Title;
    int RemainTime{}; // seconds
    Text Key;
    int PopupID{};
    int NewsID{};
    Record<LocaliseString> LocalisedTitle;

    WIRE_CASE(SpecialOffer, 504, (0, PurchaseItem), (1, Title), (2, RemainTime), (3, Key), (4, PopupID), (5, NewsID),
              (6, LocalisedTitle))
};

struct GetSpecialOffersReq : Message {
    WIRE_CASE(GetSpecialOffersReq, 505)
};

struct GetSpecialOffersRes : Message {
    Records<SpecialOffer> SpecialOffers;

    WIRE_CASE(GetSpecialOffersRes, 506, (0, SpecialOffers))
};

struct ExchangeReq : Message {
    Text SKU;

    WIRE_CASE(ExchangeReq, 77, (0, SKU))
};

struct ExchangeRes : Message {
    bool Result{};
    ExchangeErrors Error{};
    Record<nimbo::ExchangeItem> ExchangeItem;
    DateTime Time;

    WIRE_CASE(ExchangeRes, 78, (0, Result), (1, Error), (2, ExchangeItem), (3, Time))
};

struct SubmitGiftCodeReq : Message {
    Text GiftCode;

    WIRE_CASE(SubmitGiftCodeReq, 208, (0, GiftCode))
};

struct SubmitGiftCodeRes : Message {
    Record<RewardInfo> GiftCodeData;
    GiftCodeError Error{};
    bool Result{};

    WIRE_CASE(SubmitGiftCodeRes, 209, (0, GiftCodeData), (1, Error), (2, Result))
};

struct ClaimDailyRewardReq : Message {
    Record<nimbo::RewardInfo> RewardInfo; // the prize that the app drew
    bool IsSecondReward{};                // the spin that an advert unlocks

    WIRE_CASE(ClaimDailyRewardReq, 108, (0, RewardInfo), (1, IsSecondReward))
};

struct ClaimDailyRewardRes : Message {
    bool Result{};

    WIRE_CASE(ClaimDailyRewardRes, 109, (0, Result))
};

struct ClaimInstagramRewardReq : Message {
    WIRE_CASE(ClaimInstagramRewardReq, 146)
};

struct ClaimInstagramRewardRes : Message {
    bool Result{};

    WIRE_CASE(ClaimInstagramRewardRes, 147, (0, Result))
};

struct ClaimTelegramRewardReq : Message {
    WIRE_CASE(ClaimTelegramRewardReq, 148)
};

struct ClaimTelegramRewardRes : Message {
    bool Result{};

    WIRE_CASE(ClaimTelegramRewardRes, 149, (0, Result))
};

struct ClaimWatchAdRewardReq : Message {
    nimbo::AdReward AdReward{};

    WIRE_CASE(ClaimWatchAdRewardReq, 150, (0, AdReward))
};

struct ClaimWatchAdRewardRes : Message {
    bool Result{};
    int AdsWatched{};           // in this period, counting the one just claimed
    int RemainingTimeToReset{}; // seconds

    WIRE_CASE(ClaimWatchAdRewardRes, 151, (0, Result), (1, AdsWatched), (2, RemainingTimeToReset))
};

// Reports each time that a rewarded video is asked for.
struct AdWatchedReq : Message {
    bool Result{}; // one was ready
    Text Network;  // the advert service

    WIRE_CASE(AdWatchedReq, 210, (0, Result), (1, Network))
};

struct AdWatchedRes : Message {
    WIRE_CASE(AdWatchedRes, 211)
};

// Opens the public chat to a player who watched an advert.
struct VideoAdWatchedReq : Message {
    WIRE_CASE(VideoAdWatchedReq, 160)
};

struct VideoAdWatchedRes : Message {
    bool Result{};

    WIRE_CASE(VideoAdWatchedRes, 161, (0, Result))
};

struct ClaimTrialVIPReq : Message {
    WIRE_CASE(ClaimTrialVIPReq, 154)
};

struct ClaimTrialVIPRes : Message {
    bool Result{};
    int VIPDuration{}; // seconds

    WIRE_CASE(ClaimTrialVIPRes, 155, (0, Result), (1, VIPDuration))
};

} // namespace common::nimbo
