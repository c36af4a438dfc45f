#pragma once

// Reporting the end of a game to the hub, and what a game's own service says of its start and of resignations.
// The latter have no key in the Message union: they travel as JSON, never on the hub connection.

#include "messages/hub/Rooms.h"

namespace common::nimbo {

struct ResourceInfo;
struct RewardInfo;
struct SelectedCosmetic;

WIRE_ENUM(GameResult, std::int32_t, Win = 0, Lose = 1, Draw = 2)

struct GameEndedReq : Message {
    int GameID{};
    int RoomID{};

    WIRE_CASE(GameEndedReq, 116, (0, GameID), (1, RoomID))
};

struct GameEndedRes : Message {
    Record<RewardInfo> GameReward;
    Record<RewardInfo> VIPReward;
    nimbo::MatchMakingSource MatchMakingSource{};
    Record<ResourceInfo> CurrentResource;

    WIRE_CASE(GameEndedRes, 117, (0, GameReward), (1, VIPReward), (2, MatchMakingSource), (3, CurrentResource))
};

// The result of a game whose bot the game page played.
struct EndGameWithBotReq : Message {
    int GameID{};
    int RoomID{};
    nimbo::GameResult GameResult{};
    List<int> WinnersID;
    bool IsGameFinished{}; // the page had reported the game as finished

    WIRE_CASE(EndGameWithBotReq, 123, (0, GameID), (1, RoomID), (3, GameResult), (5, WinnersID), (6, IsGameFinished))
};

// The WinnersID of such a report. A result that the page made up names no winner.
List<int> BotGameWinners(GameResult result, int playerId, int botId);

struct EndGameWithBotRes : Message {
    WIRE_CASE(EndGameWithBotRes, 124)
};

struct EndTutorialGameReq : Message {
    nimbo::GameResult GameResult{};

    WIRE_CASE(EndTutorialGameReq, 144, (0, GameResult))
};

struct EndTutorialGameRes : Message {
    bool HasReward{};
    Record<RewardInfo> Reward;

    WIRE_CASE(EndTutorialGameRes, 145, (0, HasReward), (1, Reward))
};

struct JoinToRoomReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(JoinToRoomReq, (0, RoomID), (1, PlayerID))
};

struct JoinToRoomRes : Message {
    int PlayerNumber{};
    Record<ShortUserInfo> Player;
    bool IsWorldCupGame{};

    WIRE_FIELDS(JoinToRoomRes, (0, PlayerNumber), (1, Player), (2, IsWorldCupGame))
};

// The art of the gifts that can be picked up in a game.
struct GameGiftInfo {
    bool HasGift{};
    Text GiftIconURL;
    Text GiftCounterURL;
    Text GiftX1;
    Text GiftX2;
    Text GiftX3;
    Text GiftIconURL1;

    WIRE_FIELDS(GameGiftInfo, (0, HasGift), (1, GiftIconURL), (2, GiftCounterURL), (3, GiftX1), (4, GiftX2),
                (5, GiftX3), (6, GiftIconURL1))
};

struct GameStart : Message {
    Records<ShortUserInfo> Players; // in playing order
    Records<SelectedCosmetic> Cosmetics;
    int OwnerUserID{};
    Record<RewardInfo> Reward;
    Record<GameGiftInfo> GiftInfo;
    bool IsTeamGame{};
    List<int> PlayersTeam;

    WIRE_FIELDS(GameStart, (0, Players), (1, Cosmetics), (2, OwnerUserID), (3, Reward), (4, GiftInfo), (5, IsTeamGame),
                (6, PlayersTeam))
};

struct ResignReq : Message {
    WIRE_FIELDS(ResignReq)
};

struct ResignUpdate : Message {
    int PlayerNumber{}; // the place in GameStart::Players, counted from 1

    WIRE_FIELDS(ResignUpdate, (0, PlayerNumber))
};

struct AddEarnedGiftReq : Message {
    int PlayerID{};
    int Count{};
    int Position{};
    int PlayerNumber{};

    WIRE_FIELDS(AddEarnedGiftReq, (0, PlayerID), (1, Count), (2, Position), (3, PlayerNumber))
};

} // namespace common::nimbo
