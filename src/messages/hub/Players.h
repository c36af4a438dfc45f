#pragma once

// A player at three depths: the card that others see, the account, and the signed-in player's full state.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct ResourceInfo;
struct SpecialOffer;
struct UserAchievement;
struct XpLevelInfo;

WIRE_ENUM(BotDifficulty, std::int32_t, Easy = 1, Medium = 2, Hard = 3, Professional = 4, Legendary = 5)

struct BotInfo {
    nimbo::BotDifficulty BotDifficulty{};

    WIRE_FIELDS(BotInfo, (0, BotDifficulty))
};

struct ShortUserInfo {
    int ID{};
    Text Nickname;
    int Avatar{};       // a built-in avatar, drawn when there is no photo
    Text FirebaseToken; // addresses a push to this player
    bool ReceivedNotification{};
    bool IsVip{};
    Record<nimbo::BotInfo> BotInfo; // null for a person
    int UserCurrentXpLevel{};
    int HeadlineAchievementID{}; // 0 for none
    Text HeadlineAchievementTitle;
    Text ProfilePhotoUrl; // a complete URL
    bool LoggedOut{};
    Record<LocaliseString> LocalisedHeadlineAchievementTitle;

    WIRE_FIELDS(ShortUserInfo, (0, ID), (1, Nickname), (2, Avatar), (3, FirebaseToken), (4, ReceivedNotification),
                (5, IsVip), (6, BotInfo), (7, UserCurrentXpLevel), (8, HeadlineAchievementID),
                (9, HeadlineAchievementTitle), (10, ProfilePhotoUrl), (11, LoggedOut),
                (12, LocalisedHeadlineAchievementTitle))
};

struct LongUserInfo : ShortUserInfo {
    Text SegmentName;              // for analytics
    bool IsVerified{};             // registered, not a guest
    Record<ResourceInfo> Resource; // the wallet
    Text InviteCode;
    Text Bio;
    Text Wallpaper;
    Text Email;
    int ProfileEditCount{};
    bool DailyRewardIsReady{};
    Text Phone;
    Text Username;
    Markets Market{};
    int Version{};
    DateTime JoinTime;
    DateTime VipAccountStartTime;
    DateTime VipAccountEndTime;
    int FirstVersion{};
    DateTime LastRewardTime;
    DateTime VerifyTime;
    DateTime LastSecondRewardTime;
    bool SecondDailyRewardIsReady{}; // the spin that an advert unlocks
    DateTime DailyRewardResetTime;
    bool IsReported{}; // blocks chat
    bool Deleted{};
    bool CanGetTrialVIP{};
    Record<XpLevelInfo> CurrentXpLevel;
    bool PublicGroupTutorialEnded{};
    bool FriendlyMatchTutorialEnded{};
    Records<SpecialOffer> SpecialOffers;
    Records<UserAchievement> Achievements;
    int Theme{}; // 0 light, 1 dark

    WIRE_FIELDS(LongUserInfo, (50, SegmentName), (51, IsVerified), (52, Resource), (54, InviteCode), (55, Bio),
                (56, Wallpaper), (57, Email), (58, ProfileEditCount), (59, DailyRewardIsReady), (60, Phone),
                (61, Username), (62, Market), (63, Version), (64, JoinTime), (65, VipAccountStartTime),
                (66, VipAccountEndTime), (67, FirstVersion), (68, LastRewardTime), (69, VerifyTime),
                (70, LastSecondRewardTime), (71, SecondDailyRewardIsReady), (72, DailyRewardResetTime),
                (73, IsReported), (74, Deleted), (75, CanGetTrialVIP), (76, CurrentXpLevel),
                (77, PublicGroupTutorialEnded), (78, FriendlyMatchTutorialEnded), (80, SpecialOffers),
                (81, Achievements), (82, Theme))
};

struct LongerUserInfo : LongUserInfo {
    Map<int, int> UserGameFinishedCount; // by game ID
    bool IsShopVisible{};
    NimboLanguages LangCode{};
    bool CanSendMessage{}; // false while banned from chat
    int ChatBanDuration{}; // seconds left, or -1 for ever
    bool TuturialGameEnded{};
    bool ClaimedInstagramReward{};
    bool ClaimedTelegramReward{};
    int AdsWatched{};                        // in the current free-coin period
    int RemainingTimeToResetWatchAd{};       // seconds
    int RemainingTimeToResetWatchShovelAd{}; // seconds

    WIRE_FIELDS(LongerUserInfo, (150, UserGameFinishedCount), (151, IsShopVisible), (152, LangCode),
                (154, CanSendMessage), (155, ChatBanDuration), (156, TuturialGameEnded), (157, ClaimedInstagramReward),
                (158, ClaimedTelegramReward), (159, AdsWatched), (160, RemainingTimeToResetWatchAd),
                (161, RemainingTimeToResetWatchShovelAd))
};

} // namespace common::nimbo
