#pragma once

// The configuration's games, their room types, and the price and prize of each mode.

#include "messages/hub/Configuration.h"

namespace common::nimbo {

struct CosmeticCollection;
struct CostInfo;
struct RewardInfo;

// How a game runs.
WIRE_ENUM(Platforms, std::int32_t, WebView = 0, Native = 1)

// Each is an HTML colour text.
struct InGameChatColors {
    Text GameBackColor;
    Text SelfBubbleColor;
    Text OtherBubbleColor;
    Text SelfFontColor;
    Text OtherFontColor;
    Text IconColor;

    WIRE_FIELDS(InGameChatColors, (1, GameBackColor), (2, SelfBubbleColor), (3, OtherBubbleColor), (4, SelfFontColor),
                (5, OtherFontColor), (6, IconColor))
};

struct GameConfigs::GameModeInfo {
    Record<CostInfo> EnteranceFee;
    Record<RewardInfo> Reward; // for winning
    bool IsActive{};
    int GameStartTimer{}; // seconds from a chat invitation to the game's start
    Record<RewardInfo> GamePlayReward;

    WIRE_FIELDS(GameConfigs::GameModeInfo, (0, EnteranceFee), (1, Reward), (2, IsActive), (3, GameStartTimer),
                (4, GamePlayReward))
};

struct GameConfigs::MatchmakingSetting {
    bool PublicGroup{};

    WIRE_FIELDS(GameConfigs::MatchmakingSetting, (0, PublicGroup))
};

struct GameConfigs::RoomType {
    int ID{};
    Text Name;
    Text ImageURL;
    Text InvitationURL;
    Record<GameModeInfo> Normal;   // quick match and public groups
    Record<GameModeInfo> Friendly; // friend and group chats
    Map<Text, int> OtherSettings;  // handed to the game
    Text URL;                      // the game's page
    int LevelNeeded{};             // to play from a chat
    int FindMatchWaitTime{};
    GameConfigs::BotType BotType{};
    Record<MatchmakingSetting> Matchmaking;
    Record<nimbo::InGameChatColors> InGameChatColors;
    int InitialWinRate{};
    List<int> BotDifficultyLevels;
    Text CardImageURL;
    Text NewInvitationURL;
    int MinimumXpLevelRequired{}; // to play from the mode selection
    Record<GameModeInfo> Tutorial;
    Record<LocaliseString> LocalisedName;
    Record<LocaliseString> LocalisedCardImageURL;

    Record<GameModeInfo> ChatMode(bool inPublicGroup) const { return inPublicGroup ? Normal : Friendly; }

    WIRE_FIELDS(GameConfigs::RoomType, (0, ID), (1, Name), (2, ImageURL), (3, InvitationURL), (4, Normal),
                (5, Friendly), (6, OtherSettings), (7, URL), (8, LevelNeeded), (9, FindMatchWaitTime), (10, BotType),
                (11, Matchmaking), (12, InGameChatColors), (13, InitialWinRate), (14, BotDifficultyLevels),
                (15, CardImageURL), (16, NewInvitationURL), (17, MinimumXpLevelRequired), (18, Tutorial),
                (19, LocalisedName), (20, LocalisedCardImageURL))
};

// Its picture and tutorial URLs are names of files in the game's folder.
struct GameConfigs::GameConfig {
    int ID{};
    Text NameEn; // the game's folder, and its name in analytics and preferences
    std::uint16_t Port{};
    Text Name;
    Text IconURL;
    Text ImageURL;
    bool IsBanner{}; // has a tile in the lobby
    Text BannerURL;
    Text ServerAddress;
    bool IsActive{};
    int MaxCapacity{};
    int ResignAfterInactiveCount{};
    Text GameGuidePath;
    List<int> PossibleCapacities; // the table sizes to pick from
    Text TutorialURL;
    bool ShowFriendlyMatchAd{};
    bool ShowQuickMatchAd{};
    Text InvitationURL;
    Platforms Platform{};
    Records<RoomType> RoomTypes; // the first stands for the whole game
    int JoinMatchWaitTime{};
    Records<CosmeticCollection> Cosmetics;
    Text LeagueCardColor;
    Text ThumbnailUrl;
    Text NewBannerURL;
    TimeSpan ExpireDuration{};
    bool TeamGameIsActive{};
    Record<LocaliseString> LocalisedName;

    Record<RoomType> FirstRoomType() const { return RoomTypes.At(0); }
    bool HasLobbyTile() const { return IsActive && IsBanner; }
    bool HasQuickMatch() const { return FirstRoomType()->Normal->IsActive; }
    bool IsOfferedInChat(bool inPublicGroup) const;
    Record<RewardInfo> LobbyTileReward() const;
    // Whether the game has a collection with anything in it to buy or select.
    bool OffersCosmetics() const;

    WIRE_FIELDS(GameConfigs::GameConfig, (0, ID), (1, NameEn), (2, Port), (3, Name), (4, IconURL), (5, ImageURL),
                (6, IsBanner), (7, BannerURL), (10, ServerAddress), (11, IsActive), (12, MaxCapacity),
                (13, ResignAfterInactiveCount), (14, GameGuidePath), (15, PossibleCapacities), (17, TutorialURL),
                (18, ShowFriendlyMatchAd), (19, ShowQuickMatchAd), (20, InvitationURL), (21, Platform), (23, RoomTypes),
                (24, JoinMatchWaitTime), (25, Cosmetics), (26, LeagueCardColor), (27, ThumbnailUrl), (28, NewBannerURL),
                (29, ExpireDuration), (30, TeamGameIsActive), (31, LocalisedName))
};

} // namespace common::nimbo
