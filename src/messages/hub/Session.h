#pragma once

// The messages that open, keep and end a hub session.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct GameConfigs;
struct GiftEventInfo;
struct LeagueInfo;
struct LongerUserInfo;
struct MarathonInfo;
struct Missions;
struct RewardInfo;
struct ShortUserInfo;
struct ZurEventInfo;

WIRE_ENUM(VersionCheckResults, std::int32_t, AllGood = 0, NewerVersionAvailable = 1, ForceUpdate = 2,
          UnderMaintenance = 3)

WIRE_ENUM(AuthenticateResults, std::int32_t, AllGood = 0)

WIRE_ENUM(PopupType, std::int32_t, Normal = 0, SpecialOffer = 1)

struct VersionCheckReq : Message {
    Markets Market{};
    int Version{}; // the build number

    WIRE_CASE(VersionCheckReq, 14, (0, Market), (1, Version))
};

struct VersionCheckRes : Message {
    VersionCheckResults Result{};
    Text UpdateURL;

    WIRE_CASE(VersionCheckRes, 15, (0, Result), (1, UpdateURL))
};

// The server's start-up announcement.
struct PopUp {
    int Id{};
    int ShowCount{}; // times in all on this device
    Text Content;
    Text ImageURL; // relative to the content base URL; empty for text only
    Text ButtonText;
    Text ButtonLink; // a deep link
    PopupType Type{};
    Text Title;

    WIRE_FIELDS(PopUp, (0, Id), (1, ShowCount), (2, Content), (3, ImageURL), (4, ButtonText), (5, ButtonLink),
                (6, Type), (7, Title))
};

struct AuthenticateReq : Message {
    Text DeviceID;
    Markets Market{};
    int Version{}; // the build number
    Text DeviceName;
    Text DeviceModel;
    Text OS;

    WIRE_CASE(AuthenticateReq, 5, (0, DeviceID), (1, Market), (2, Version), (3, DeviceName), (4, DeviceModel), (5, OS))
};

// The snapshot that every session starts from.
struct AuthenticateRes : Message {
    AuthenticateResults Result{};
    Record<LongerUserInfo> UserInfo;
    Records<ShortUserInfo> InvitedUsers; // who accepted this player's invitation
    Record<RewardInfo> DailyReward;
    Record<RewardInfo> SecondDailyReward;
    Record<nimbo::PopUp> PopUp;
    Records<LeagueInfo> Leagues;
    Records<MarathonInfo> Marathons;
    bool ProfileRedDot{}; // there is a new achievement
    Record<Missions> DailyMissions;
    Records<GiftEventInfo> GiftEvents;
    Records<nimbo::ZurEventInfo> ZurEventInfo;

    WIRE_CASE(AuthenticateRes, 6, (0, Result), (1, UserInfo), (2, InvitedUsers), (3, DailyReward),
              (4, SecondDailyReward), (5, PopUp), (6, Leagues), (7, Marathons), (8, ProfileRedDot), (9, DailyMissions),
              (10, GiftEvents), (11, ZurEventInfo))
};

struct GetGameConfigsReq : Message {
    WIRE_CASE(GetGameConfigsReq, 7)
};

struct GetGameConfigsRes : Message {
    Record<GameConfigs> Configs;

    WIRE_CASE(GetGameConfigsRes, 8, (0, Configs))
};

struct SaveUserFirebaseTokenReq : Message {
    Text FirebaseToken;

    WIRE_CASE(SaveUserFirebaseTokenReq, 120, (0, FirebaseToken))
};

struct SaveUserFirebaseTokenRes : Message {
    WIRE_CASE(SaveUserFirebaseTokenRes, 121)
};

// Uploads the player record that this device kept from an earlier session.
struct RecoverUserDataReq : Message {
    Record<LongerUserInfo> UserInfo;
    Text DeviceID;

    WIRE_CASE(RecoverUserDataReq, 125, (0, UserInfo), (1, DeviceID))
};

struct RecoverUserDataRes : Message {
    bool Result{};

    WIRE_CASE(RecoverUserDataRes, 126, (0, Result))
};

// Pushed by the hub.
struct ForceLogout : Message {
    WIRE_CASE(ForceLogout, 122)
};

struct LogOutReq : Message {
    WIRE_CASE(LogOutReq, 158)
};

struct LogOutRes : Message {
    WIRE_CASE(LogOutRes, 159)
};

struct PingReq : Message {
    WIRE_CASE(PingReq, 1000)
};

struct PingRes : Message {
    WIRE_CASE(PingRes, 1001)
};

struct ConnectionTestReq : Message {
    WIRE_CASE(ConnectionTestReq, 1004)
};

struct ConnectionTestRes : Message {
    WIRE_CASE(ConnectionTestRes, 1005)
};

} // namespace common::nimbo
