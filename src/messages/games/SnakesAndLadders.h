#pragma once

// What the snakes and ladders page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::snakes::and_::ladders {

struct DiceRolledReq : Message {
    int Dice{};
    int MoveDuration{};
    bool IsValid{};
    List<int> PawnsPosition;
    int PlayerNumber{};

    WIRE_FIELDS(DiceRolledReq, (0, Dice), (1, MoveDuration), (2, IsValid), (3, PawnsPosition), (4, PlayerNumber))
};

struct DiceRolledRes : Message {
    int Dice{};
    int PlayerNumber{};
    bool IsValid{};

    WIRE_FIELDS(DiceRolledRes, (0, Dice), (1, PlayerNumber), (2, IsValid))
};

struct RoomDataReq : Message {
    int Turn{};
    int Dice{};
    List<int> PawnsPosition;
    int LastDiceRolledPlayerNum{};
    int TurnNumber{};
    List<int> GiftsPosition;
    int EarnedGiftPosition{};

    WIRE_FIELDS(RoomDataReq, (0, Turn), (1, Dice), (2, PawnsPosition), (3, LastDiceRolledPlayerNum), (4, TurnNumber),
                (5, GiftsPosition), (6, EarnedGiftPosition))
};

struct RoomDataRes : RoomDataReq {
    WIRE_FIELDS(RoomDataRes)
};

struct PlayerBackReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(PlayerBackReq, (0, RoomID), (1, PlayerID))
};

struct PlayerBackRes : RoomDataReq {
    bool Result{};
    bool GameStarted{};
    float ElapsedTime{};
    Records<nimbo::ShortUserInfo> Players;

    WIRE_FIELDS(PlayerBackRes, (50, Result), (51, GameStarted), (52, ElapsedTime), (53, Players))
};

struct TurnSkipped : PlayerBackRes {
    WIRE_FIELDS(TurnSkipped)
};

struct EndGameReq : Message {
    WIRE_FIELDS(EndGameReq)
};

struct EndGame : Message {
    WIRE_FIELDS(EndGame)
};

} // namespace common::snakes::and_::ladders
