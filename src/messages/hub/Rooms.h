#pragma once

// Finding opponents: quick matches, rooms opened from a chat, and the lobby's tables.

#include "messages/hub/Players.h"

namespace common::nimbo {

struct CostInfo;
struct InGameChatColors;
struct RewardInfo;

WIRE_ENUM(AddToRoomError, std::int32_t, Ok = 0, NotEnoughTicket = 1, VipAccountNeeded = 2)

// Who plays a bot opponent. Client means the game page itself.
WIRE_ENUM(BotType, std::int32_t, Disable = 0, Client = 1, Server = 2)

// How a room came about: Normal by matchmaking or in a public group, Friendly in a friend chat or a private group.
WIRE_ENUM(GameMode, std::int32_t, Normal = 0, Friendly = 1, UserCreated = 2, Tutorial = 3, ServerCreated = 4)

// The names are text keys too.
WIRE_ENUM(MatchmakingErrorReason, std::int32_t, Unknown = 0, OtherPlayersDidNotJoin = 1, CanceledByOwner = 2)

WIRE_ENUM(MatchMakingSource, std::int32_t, Unknown = -1, QuickMatch = 0, InChat = 1, League = 2, Marathon = 3,
          UserCreatedRoom = 4, Tutorial = 5, ServerCreatedRoom = 6)

// The key of the text that tells why no match was made.
QString TextKeyOf(MatchmakingErrorReason reason);

struct RoomSkin {
    int ID{};
    Text Name;
    Text Thumbnail;
    Map<Text, Text> Assets;                           // handed to the game page
    Record<nimbo::InGameChatColors> InGameChatColors; // used in place of the room type's
    Record<LocaliseString> LocalisedName;

    WIRE_FIELDS(RoomSkin, (0, ID), (1, Name), (2, Thumbnail), (3, Assets), (4, InGameChatColors), (5, LocalisedName))
};

struct GameRoomInfo {
    int RoomID{};
    int Capacity{}; // seats, the owner's included
    int PlayerCount{};
    int GroupID{};
    Records<ShortUserInfo> UserInfos; // a custom room's owner comes first
    int GameID{};
    int RoomTypeID{};
    nimbo::GameMode GameMode{};
    Record<CostInfo> Cost;
    int MinimumRequiredLevel{};
    int SkinID{};
    int OwnerID{};
    Record<RewardInfo> Reward;
    Record<RewardInfo> GamePlayReward;
    Record<RoomSkin> Skin;
    int RemainTime{}; // seconds left on a server room's countdown
    bool IsTeamGame{};

    WIRE_FIELDS(GameRoomInfo, (0, RoomID), (1, Capacity), (2, PlayerCount), (3, GroupID), (4, UserInfos), (5, GameID),
                (6, RoomTypeID), (7, GameMode), (8, Cost), (9, MinimumRequiredLevel), (10, SkinID), (11, OwnerID),
                (12, Reward), (13, GamePlayReward), (14, Skin), (15, RemainTime), (16, IsTeamGame))
};

// How busy one game is now.
struct GameStatus {
    int ID{};
    Text Name;
    int Rooms{};
    int Players{};

    WIRE_FIELDS(GameStatus, (0, ID), (1, Name), (2, Rooms), (3, Players))
};

struct Bot : Message {
    Record<ShortUserInfo> Info;
    BotDifficulty Difficulty{};

    WIRE_FIELDS(Bot, (0, Info), (1, Difficulty))
};

struct FindMatchReq : Message {
    int GameID{};
    int RoomTypeID{};
    bool DontDecreaseCost{};
    MatchMakingSource Source{};
    int SourceID{}; // the league or marathon, else 0
    bool TeamGame{};

    WIRE_CASE(FindMatchReq, 18, (0, GameID), (1, RoomTypeID), (2, DontDecreaseCost), (3, Source), (4, SourceID),
              (5, TeamGame))
};

struct FindMatchRes : Message {
    int RoomID{};
    int GameID{};
    int Capacity{};
    AddToRoomError Error{};
    Records<ShortUserInfo> Players;
    Record<GameRoomInfo> Info;
    int MatchmakingRemainTime{}; // seconds

    WIRE_CASE(FindMatchRes, 19, (0, RoomID), (1, GameID), (2, Capacity), (3, Error), (4, Players), (5, Info),
              (6, MatchmakingRemainTime))
};

// Pushed while a room fills, with all the players gathered so far.
struct MatchmakingUpdate : Message {
    int RoomID{};
    Records<ShortUserInfo> Players;

    WIRE_CASE(MatchmakingUpdate, 227, (0, RoomID), (1, Players))
};

// Pushed once, to end the wait for a room.
struct FindMatchUpdate : Message {
    int RoomID{};
    bool IsStarted{};
    int Capacity{};
    Records<Bot> Bots;
    bool HasBot{};
    int FirstBotID{};
    bool IsGameStarted{}; // this, not IsStarted, tells success from failure
    nimbo::BotType BotType{};
    Record<CostInfo> Cost;
    MatchmakingErrorReason ErrorReason{};

    WIRE_CASE(FindMatchUpdate, 20, (0, RoomID), (1, IsStarted), (2, Capacity), (3, Bots), (4, HasBot), (5, FirstBotID),
              (6, IsGameStarted), (7, BotType), (8, Cost), (9, ErrorReason))
};

struct CancelMatchmakingReq : Message {
    int RoomID{};
    int GameID{};

    WIRE_CASE(CancelMatchmakingReq, 228, (0, RoomID), (1, GameID))
};

struct CancelMatchmakingRes : Message {
    bool Result{};

    WIRE_CASE(CancelMatchmakingRes, 229, (0, Result))
};

struct CreateRoomReq : Message {
    int GameID{};
    int GroupID{};
    nimbo::GameMode GameMode{};
    int Capacity{};
    int RoomTypeID{};
    bool DontDecreaseCost{};

    WIRE_CASE(CreateRoomReq, 9, (0, GameID), (2, GroupID), (3, GameMode), (4, Capacity), (5, RoomTypeID),
              (6, DontDecreaseCost))
};

// Answered by CreateRoomRes.
struct CreateCustomRoomReq : CreateRoomReq {
    Record<CostInfo> Cost;
    int MinimumRequiredLevel{};
    int SkinID{};

    WIRE_CASE(CreateCustomRoomReq, 420, (10, Cost), (11, MinimumRequiredLevel), (12, SkinID))
};

struct CreateRoomRes : Message {
    Record<GameRoomInfo> Info;
    AddToRoomError Error{};
    int MatchmakingRemainTime{}; // seconds

    WIRE_CASE(CreateRoomRes, 10, (0, Info), (1, Error), (2, MatchmakingRemainTime))
};

struct JoinToOpenRoomReq : Message {
    int RoomID{};
    int GameID{};
    nimbo::GameMode GameMode{};
    bool DontDecreaseCost{};

    WIRE_CASE(JoinToOpenRoomReq, 16, (0, RoomID), (1, GameID), (2, GameMode), (3, DontDecreaseCost))
};

struct JoinToOpenRoomRes : Message {
    bool Result{};
    AddToRoomError Error{};
    Records<ShortUserInfo> Players;
    Record<GameRoomInfo> Info;
    int MatchmakingRemainTime{}; // seconds

    WIRE_CASE(JoinToOpenRoomRes, 17, (0, Result), (1, Error), (2, Players), (3, Info), (4, MatchmakingRemainTime))
};

struct GetRoomsReq : Message {
    nimbo::GameMode GameMode{};

    WIRE_CASE(GetRoomsReq, 11, (0, GameMode))
};

struct GetRoomsRes : Message {
    Records<GameRoomInfo> Rooms; // custom rooms that wait for players
    Records<GameRoomInfo> StartedRooms;
    Records<GameRoomInfo> PimoraRooms; // opened by the server itself

    WIRE_CASE(GetRoomsRes, 12, (0, Rooms), (1, StartedRooms), (2, PimoraRooms))
};

struct GetUserRoomsReq : Message {
    WIRE_CASE(GetUserRoomsReq, 112)
};

struct GetUserRoomsRes : Message {
    Records<GameRoomInfo> Rooms;

    WIRE_CASE(GetUserRoomsRes, 113, (0, Rooms))
};

struct GetRoomCreationConfigReq : Message {
    int GameID{};

    WIRE_CASE(GetRoomCreationConfigReq, 418, (0, GameID))
};

struct GetRoomCreationConfigRes : Message {
    Record<CostInfo> MinCost;
    Record<CostInfo> MaxCost;
    Record<CostInfo> CostStep;
    int MinLevel{};
    int MaxLevel{};
    double RewardMultiplyBy{}; // the prize as a multiple of the fee
    Records<RoomSkin> Skins;

    WIRE_CASE(GetRoomCreationConfigRes, 419, (0, MinCost), (1, MaxCost), (2, CostStep), (3, MinLevel), (4, MaxLevel),
              (5, RewardMultiplyBy), (6, Skins))
};

struct GameLobbyStatusReq : Message {
    WIRE_CASE(GameLobbyStatusReq, 300)
};

struct GameLobbyStatusRes : Message {
    Records<GameStatus> Games;

    WIRE_CASE(GameLobbyStatusRes, 301, (0, Games))
};

struct RefundGameCostReq : Message {
    int GameID{};
    int RoomID{};
    nimbo::GameMode GameMode{};

    WIRE_CASE(RefundGameCostReq, 114, (0, GameID), (1, RoomID), (2, GameMode))
};

struct RefundGameCostRes : Message {
    bool Result{};

    WIRE_CASE(RefundGameCostRes, 115, (0, Result))
};

} // namespace common::nimbo
