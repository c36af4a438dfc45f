#pragma once

// Everything that the hub decides for all players, sent once in each session.
// The games are in GameCatalogue.h, and what concerns money and adverts is in ShopConfiguration.h.

#include "messages/hub/Account.h"
#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct CostInfo;
struct ResourceInfo;
struct RewardInfo;
struct StickerPack;

// What a lobby tile counts.
WIRE_ENUM(GameRoomStatusItem, std::int32_t, Player = 0, Room = 1)

WIRE_ENUM(TutorialTypeItem, std::int32_t, Default = 0, AllGameAvailable = 1)

WIRE_ENUM(GroupFeatures, std::int32_t, Add = 0, Remove = 1, Edit = 2)

// The switches of the account-recovery upload.
struct RecoveryInfo {
    bool SavePlayerData{}; // keep the player record on the device and upload nothing
    bool SendPlayerData{}; // otherwise, upload the kept record once
    Text Key;              // names the local flag that marks the upload as done

    WIRE_FIELDS(RecoveryInfo, (0, SavePlayerData), (1, SendPlayerData), (2, Key))
};

struct GameConfigs {
    // Below.
    struct AssetManagerConfig;
    struct CatConfig;
    struct ChatConfig;
    struct CustomRoomConfig;
    struct NewsInfo;
    struct NormalAccountLimit;
    struct ProfileConfig;
    struct ProfilePhotoConfig;
    struct PublicGroupInfo;
    struct SupportInfo;

    // In GameCatalogue.h.
    struct GameConfig;
    struct GameModeInfo;
    struct MatchmakingSetting;
    struct RoomType;

    // In ShopConfiguration.h.
    struct AdConfig;
    struct AdService;
    struct DailyReward;
    struct DynamicText;
    struct ExchangePackage;
    struct FreeCoin;
    struct FreeShovel;
    struct PurchasePackage;
    struct QuitAdConfig;
    struct SocialFreeCoinData;
    struct VIPAccountInfo;
    struct WatchAdFreeCoinData;

    WIRE_NESTED_ENUM(BotType, std::int32_t, Disable = 0, Client = 1, Server = 2)

    struct RegistraionTypeStatus {
        nimbo::RegistrationType RegistrationType{};
        bool IsActive{};

        WIRE_VALUE(GameConfigs::RegistraionTypeStatus, (0, RegistrationType), (1, IsActive))
    };

    struct Registration {
        List<RegistraionTypeStatus> RegistraionTypeStatuses;
        Record<RewardInfo> RegistrationReward;

        WIRE_VALUE(GameConfigs::Registration, (0, RegistraionTypeStatuses), (1, RegistrationReward))
    };

    struct GroupPermission {
        List<GroupFeatures> AdminFeatures;
        List<GroupFeatures> NormalFeatures;
        List<GroupFeatures> ModerateFeatures;

        WIRE_VALUE(GameConfigs::GroupPermission, (0, AdminFeatures), (1, NormalFeatures), (2, ModerateFeatures))
    };

    Record<AssetManagerConfig> AssetManager;
    Record<ChatConfig> Chat;
    Records<GameConfig> Games; // in display order
    Registration RegistrationInfo;
    GroupPermission GroupPermissions;
    Record<PurchasePackage> PurchasePackages;
    Record<ResourceInfo> InitialResource; // a new account's wallet
    Record<ExchangePackage> ExchangePackages;
    Record<RewardInfo> InvitationReward;
    int GetGroupOpenRoomsDelay{}; // seconds between refreshes of a list of tables
    List<int> LevelScore;
    Text NimboCafeBazarURL;
    Text NimboGooglePlayURL;
    Record<DailyReward> DailyRewardInfo;
    Records<Icon> GroupIcons;
    Records<Avatar> Avatars;
    Record<ProfileConfig> Profile;
    int GameLoadingTimeout{}; // seconds
    int MaxLogCount{};
    int DestroyGameMessageWaitTime{}; // seconds before a game's start that its invitation goes
    Records<StickerPack> StickerPacks;
    Record<nimbo::RecoveryInfo> RecoveryInfo;
    int GameLoadingRetryCount{};
    Text PrivacyPolicyURL;
    Record<AdConfig> Ad;
    Record<NormalAccountLimit> NormalAccountLimits;
    Record<PublicGroupInfo> PublicGroupsInfo;
    Records<Icon> PublicGroupIcons;
    GameRoomStatusItem GameStatusDisplayItem{};
    Record<SupportInfo> SupportInfos;
    Record<NewsInfo> NewsInfos;
    int ReportUserCount{};
    Text BazarPrivacyPolicyURL; // the one that the app opens
    Record<FreeCoin> FreeCoinInfos;
    int TrialVIPDurationHours{};
    Record<VIPAccountInfo> VIPAccountInfos;
    Record<DynamicText> DynamicTexts;
    float WheelOfFortuneResetTime{};
    bool TicketAvailablityInApp{};
    int Theme{}; // the lobby's decoration, 1 to 4; otherwise none
    bool BannedUsersCanSendSupport{};
    int PingInterval{}; // seconds; no pings unless above 0
    Record<CustomRoomConfig> CustomRoom;
    TutorialTypeItem TutorialType{};
    Records<QuitAdConfig> QuitAdSettings;
    Record<CatConfig> Cat; // the lobby's mascot
    Record<FreeShovel> FreeShovelInfos;
    int MatchmakingHisttoryLimit{};
    List<int> Themes;
    bool EnableLiveChat{};

    Record<GameConfig> FindGame(int gameId) const;
    Record<RoomType> FindRoomType(int gameId, int roomTypeId) const;
    // The room type's place in its game, or 0 when there is none.
    int RoomTypeIndex(int gameId, int roomTypeId) const;
    // The last entry for the store, or null.
    Record<QuitAdConfig> FindQuitAd(Markets market) const;

    WIRE_FIELDS(GameConfigs, (0, AssetManager), (1, Chat), (2, Games), (4, RegistrationInfo), (5, GroupPermissions),
                (6, PurchasePackages), (7, InitialResource), (8, ExchangePackages), (9, InvitationReward),
                (10, GetGroupOpenRoomsDelay), (11, LevelScore), (12, NimboCafeBazarURL), (13, NimboGooglePlayURL),
                (14, DailyRewardInfo), (15, GroupIcons), (16, Avatars), (17, Profile), (18, GameLoadingTimeout),
                (19, MaxLogCount), (20, DestroyGameMessageWaitTime), (21, StickerPacks), (22, RecoveryInfo),
                (23, GameLoadingRetryCount), (24, PrivacyPolicyURL), (25, Ad), (26, NormalAccountLimits),
                (27, PublicGroupsInfo), (28, PublicGroupIcons), (29, GameStatusDisplayItem), (30, SupportInfos),
                (31, NewsInfos), (32, ReportUserCount), (33, BazarPrivacyPolicyURL), (34, FreeCoinInfos),
                (35, TrialVIPDurationHours), (36, VIPAccountInfos), (37, DynamicTexts), (38, WheelOfFortuneResetTime),
                (39, TicketAvailablityInApp), (40, Theme), (41, BannedUsersCanSendSupport), (42, PingInterval),
                (43, CustomRoom), (44, TutorialType), (45, QuitAdSettings), (46, Cat), (47, FreeShovelInfos),
                (48, MatchmakingHisttoryLimit), (49, Themes), (50, EnableLiveChat))
};

// Where pictures live. The folders are relative to BaseURL.
struct GameConfigs::AssetManagerConfig {
    Text BaseURL;
    Text GroupIconsFolder;
    Text AvatarsFolder;
    Text TermsAndConditionsPath; // a complete URL
    Text FAQPath;                // a complete URL
    Text StickersFolder;
    Text PublicGroupIconsFolder;
    Text CosmeticsFolder;
    Text MarathonsFolder;
    Text RoomSkinsFolder;
    Text AchievementIconsFolder;
    Text MissionsFolder;
    Text EventsFolder;
    Text CatArtsFolder;
    Text ZurEventFolder;
    Text ZurAvatarsBaseUrl; // a complete prefix; a file name follows with no slash

    WIRE_FIELDS(GameConfigs::AssetManagerConfig, (0, BaseURL), (1, GroupIconsFolder), (2, AvatarsFolder),
                (3, TermsAndConditionsPath), (4, FAQPath), (5, StickersFolder), (6, PublicGroupIconsFolder),
                (7, CosmeticsFolder), (8, MarathonsFolder), (9, RoomSkinsFolder), (10, AchievementIconsFolder),
                (11, MissionsFolder), (12, EventsFolder), (13, CatArtsFolder), (14, ZurEventFolder),
                (15, ZurAvatarsBaseUrl))
};

struct GameConfigs::CatConfig {
    bool IsActive{};
    Text HeadImage;
    Text BodyImage;
    Text ArmImage;
    Text LegImage;
    Text TailImage;
    Text WingImage;
    Text EyeImage;
    Text ParticleImage;
    Text GunImage;

    WIRE_FIELDS(GameConfigs::CatConfig, (0, IsActive), (1, HeadImage), (2, BodyImage), (3, ArmImage), (4, LegImage),
                (5, TailImage), (6, WingImage), (7, EyeImage), (8, ParticleImage), (9, GunImage))
};

struct GameConfigs::ChatConfig {
    Text ServerAddress; // host:port
    bool EnableForGuest{};
    Text ReportMessage;
    Record<LocaliseString> LocalisedReportMessage; // asked before a message is reported

    WIRE_FIELDS(GameConfigs::ChatConfig, (0, ServerAddress), (1, EnableForGuest), (2, ReportMessage),
                (3, LocalisedReportMessage))
};

// What it takes to create a table.
struct GameConfigs::CustomRoomConfig {
    int MinimumLevelRequired{};
    Record<CostInfo> Cost; // VIP players pay nothing

    WIRE_FIELDS(GameConfigs::CustomRoomConfig, (0, MinimumLevelRequired), (1, Cost))
};

// How the sender of news is shown.
struct GameConfigs::NewsInfo {
    Text AvatarFileName;
    Text Name;
    Record<LocaliseString> LocalisedName;

    WIRE_FIELDS(GameConfigs::NewsInfo, (0, AvatarFileName), (1, Name), (2, LocalisedName))
};

// How the sender of support messages is shown.
struct GameConfigs::SupportInfo {
    Text AvatarFileName;
    Text Name;
    Record<LocaliseString> LocalisedName;

    WIRE_FIELDS(GameConfigs::SupportInfo, (0, AvatarFileName), (1, Name), (2, LocalisedName))
};

// The limits of a player without VIP.
struct GameConfigs::NormalAccountLimit {
    int MaxGroupCount{}; // administered groups that stay open
    int MaxFriendlyGameCount{};

    WIRE_FIELDS(GameConfigs::NormalAccountLimit, (0, MaxGroupCount), (1, MaxFriendlyGameCount))
};

struct GameConfigs::ProfileConfig {
    int NormalEditProfileLimit{};
    int VIPEditProfileLimit{};
    bool EnableDeleteAccount{};
    Records<CostInfo> EditNicknameCosts;
    Record<ProfilePhotoConfig> ProfilePhoto;

    WIRE_FIELDS(GameConfigs::ProfileConfig, (0, NormalEditProfileLimit), (1, VIPEditProfileLimit),
                (2, EnableDeleteAccount), (3, EditNicknameCosts), (4, ProfilePhoto))
};

struct GameConfigs::ProfilePhotoConfig {
    bool Enabled{};

    WIRE_FIELDS(GameConfigs::ProfilePhotoConfig, (0, Enabled))
};

struct GameConfigs::PublicGroupInfo {
    bool CountNoneVIP{};               // players without VIP report entering and leaving too
    int ChatEnableDurationByAdWatch{}; // hours
    bool ClickableProfile{};
    int MinimumLevelRequired{}; // to send messages

    WIRE_FIELDS(GameConfigs::PublicGroupInfo, (0, CountNoneVIP), (1, ChatEnableDurationByAdWatch),
                (2, ClickableProfile), (3, MinimumLevelRequired))
};

} // namespace common::nimbo
