/*
 * Declares the messages that read and edit a player's profile, set a headline achievement, claim a
 * level-up and end the tutorials. Each request is followed by its reply, whose case number is one
 * higher, as with 98 and 99; NewAchievementUnlocked alone answers no request. Replies that can
 * refuse carry a Result, and some add an Error that is to be read after it.
 */
#pragma once

// Reading and editing a profile, headline achievements, level-ups and the tutorials' end marks.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

// Declarations are enough for members held through Record and Records. Code that looks inside one
// needs its full definition, such as Players.h for ShortUserInfo or Resources.h for CostInfo.
struct Achievement;
struct CostInfo;
struct GameLevelInfo;
struct ShortUserInfo;
struct UserAchievement;
struct XpLevelInfo;
struct ZurAvatar;

// Means something only beside a false Result: there is no value for success.
WIRE_ENUM(ChangeProfileErrors, std::int32_t, ReachedLimit = 0, HasVIPLimit = 1, DuplicateNickname = 2, BadWord = 3,
          WrongInviteCode = 4)

WIRE_ENUM(SetHeadlineAchievementErrors, std::int32_t, OK = 0, AchievementNotUnlocked = 1, AchievementNotFound = 2)

struct GetProfileReq : Message {
    int UserID{};

    WIRE_CASE(GetProfileReq, 98, (0, UserID))
};

struct GetProfileRes : Message {
    Record<ShortUserInfo> UserInfo;
    // A plain list, whereas the field of this name in LongerUserInfo is a map by game ID, so the
    // two cannot be read alike.
    List<int> UserGameFinishedCount;
    int FriendshipState{}; // a value of that enumeration, or -1 for no relation
    int RemainProfileEditCount{};
    Record<XpLevelInfo> CurrentLevel;
    // Matching goes by position: entry 2 belongs to Games[2], so filtering or sorting one list
    // alone pairs levels with the wrong games.
    Records<GameLevelInfo> UserGamesLevel; // in the order of the configuration's Games
    // Coins and tickets both count. A price of 50 coins and 2 tickets is shown as 50 coins, but
    // CanAfford and Pay use both amounts.
    Record<CostInfo> ChangeNicknameCost;
    Records<UserAchievement> Achievements;
    int MarathonUnbeatenRecord{};
    int GameUnbeatenRecord{};
    int UserLifeTime{}; // days
    int LeagueWonCount{};
    int TotalGamePlayCount{};
    int WinRate{}; // percent
    bool CanUploadProfilePhoto{};
    Text UploadProfilePhotoError;
    Records<ZurAvatar> ZurAvatars;

    WIRE_CASE(GetProfileRes, 99, (0, UserInfo), (1, UserGameFinishedCount), (2, FriendshipState),
              (3, RemainProfileEditCount), (4, CurrentLevel), (5, UserGamesLevel), (6, ChangeNicknameCost),
              (7, Achievements), (8, MarathonUnbeatenRecord), (9, GameUnbeatenRecord), (10, UserLifeTime),
              (11, LeagueWonCount), (12, TotalGamePlayCount), (13, WinRate), (14, CanUploadProfilePhoto),
              (15, UploadProfilePhotoError), (16, ZurAvatars))
};

struct ChangeNicknameReq : Message {
    Text Nickname;
    Text InviteCode;
    bool HasCost{}; // false for the nickname chosen on registering

    // Field number 2 is skipped, so HasCost is 3 and not the next in sequence.
    WIRE_CASE(ChangeNicknameReq, 79, (0, Nickname), (1, InviteCode), (3, HasCost))
};

struct ChangeNicknameRes : Message {
    bool Result{};
    // Starts at 0, which is ReachedLimit, so testing Error before Result would take a success for
    // a reached limit.
    ChangeProfileErrors Error{};
    bool HasInviteCode{}; // the code was accepted, so its reward is due

    WIRE_CASE(ChangeNicknameRes, 80, (0, Result), (1, Error), (2, HasInviteCode))
};

struct ChangeAvatarReq : Message {
    int Avatar{};
    bool IsUnLimited{};

    WIRE_CASE(ChangeAvatarReq, 81, (0, Avatar), (1, IsUnLimited))
};

struct ChangeAvatarRes : Message {
    bool Result{};
    ChangeProfileErrors Error{};

    WIRE_CASE(ChangeAvatarRes, 82, (0, Result), (1, Error))
};

// An unset Avatar is 0 and an unset Nickname is empty; no flag says that one of them should stay
// unchanged, so fill in both.
struct ChangeProfileReq : Message {
    Text Nickname;
    int Avatar{};

    WIRE_CASE(ChangeProfileReq, 219, (0, Nickname), (1, Avatar))
};

struct ChangeProfileRes : Message {
    bool Result{};
    ChangeProfileErrors Error{};

    WIRE_CASE(ChangeProfileRes, 220, (0, Result), (1, Error))
};

struct ChangeProfilePictureReq : Message {
    // The picture's own bytes, not a path or URL. The reply brings no new URL either.
    Bytes ProfilePhoto;

    WIRE_CASE(ChangeProfilePictureReq, 521, (0, ProfilePhoto))
};

struct ChangeProfilePictureRes : Message {
    bool Result{};

    WIRE_CASE(ChangeProfilePictureRes, 522, (0, Result))
};

struct ChangeThemeReq : Message {
    int ThemeID{}; // 0 light, 1 dark

    WIRE_CASE(ChangeThemeReq, 541, (0, ThemeID))
};

struct ChangeThemeRes : Message {
    bool Result{};

    WIRE_CASE(ChangeThemeRes, 542, (0, Result))
};

struct ChangeBioReq : Message {
    Text Bio;

    WIRE_CASE(ChangeBioReq, 85, (0, Bio))
};

// Has no Result, so this reply cannot tell an accepted bio from a refused one.
struct ChangeBioRes : Message {
    WIRE_CASE(ChangeBioRes, 86)
};

struct ChangeWallpaperReq : Message {
    Text Wallpaper;

    WIRE_CASE(ChangeWallpaperReq, 87, (0, Wallpaper))
};

struct ChangeWallpaperRes : Message {
    WIRE_CASE(ChangeWallpaperRes, 88)
};

struct ReportUserReq : Message {
    int UserID{};
    Text Description;

    WIRE_CASE(ReportUserReq, 142, (0, UserID), (1, Description))
};

struct ReportUserRes : Message {
    bool Result{};

    WIRE_CASE(ReportUserRes, 143, (0, Result))
};

struct IsVIPReq : Message {
    WIRE_CASE(IsVIPReq, 102)
};

struct IsVIPRes : Message {
    bool IsVIP{};

    WIRE_CASE(IsVIPRes, 103, (0, IsVIP))
};

// Pushed by the hub.
struct NewAchievementUnlocked : Message {
    // The type is qualified because the member takes the same name and hides it inside the struct.
    Record<nimbo::Achievement> Achievement;

    WIRE_CASE(NewAchievementUnlocked, 510, (0, Achievement))
};

struct SetHeadlineAchievementReq : Message {
    int AchievementID{};

    WIRE_CASE(SetHeadlineAchievementReq, 508, (0, AchievementID))
};

struct SetHeadlineAchievementRes : Message {
    bool Result{};
    // Unlike ChangeProfileErrors, 0 here means OK, so the default agrees with a success.
    SetHeadlineAchievementErrors Error{};

    WIRE_CASE(SetHeadlineAchievementRes, 509, (0, Result), (1, Error))
};

struct GetPlayerXPReq : Message {
    WIRE_CASE(GetPlayerXPReq, 500)
};

struct GetPlayerXPRes : Message {
    bool PlayerLevelIsUpdated{}; // CurrentLevel is complete and its reward unclaimed
    Record<XpLevelInfo> CurrentLevel;
    Record<XpLevelInfo> NextLevel;

    WIRE_CASE(GetPlayerXPRes, 501, (0, PlayerLevelIsUpdated), (1, CurrentLevel), (2, NextLevel))
};

// Names no level, so the sender cannot choose which reward it claims.
struct ClaimLevelUpRewardReq : Message {
    WIRE_CASE(ClaimLevelUpRewardReq, 502)
};

struct ClaimLevelUpRewardRes : Message {
    bool Result{};

    WIRE_CASE(ClaimLevelUpRewardRes, 503, (0, Result))
};

// LongUserInfo holds the matching mark, PublicGroupTutorialEnded. The reply is only a bool and
// carries no fresh copy of that record.
struct EndPublicGroupTutorialReq : Message {
    WIRE_CASE(EndPublicGroupTutorialReq, 221)
};

struct EndPublicGroupTutorialRes : Message {
    bool Result{};

    WIRE_CASE(EndPublicGroupTutorialRes, 222, (0, Result))
};

struct EndFriendlyMacthTutorialReq : Message {
    WIRE_CASE(EndFriendlyMacthTutorialReq, 223)
};

struct EndFriendlyMacthTutorialRes : Message {
    bool Result{};

    WIRE_CASE(EndFriendlyMacthTutorialRes, 224, (0, Result))
};

} // namespace common::nimbo
