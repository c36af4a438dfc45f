#pragma once

// Ludo plus has ludo's layouts under types of its own. Those that hold pawns are spelt out so that they hold this
// set's pawns; the others take their members from ludo.

#include "messages/games/Ludo.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::ludo::plus {

struct PawnState : ludo::PawnState {
    WIRE_FIELDS(PawnState)
};

struct PawnStateMinimal : ludo::PawnStateMinimal {
    WIRE_FIELDS(PawnStateMinimal)
};

struct PlayerState {
    Records<PawnState> Pawns;

    WIRE_FIELDS(PlayerState, (0, Pawns))
};

struct PlayerStateMinimal {
    Records<PawnStateMinimal> Pawns;

    WIRE_FIELDS(PlayerStateMinimal, (0, Pawns))
};

struct DiceRolledReq : ludo::DiceRolledReq {
    WIRE_FIELDS(DiceRolledReq)
};

struct DiceRolledRes : ludo::DiceRolledRes {
    WIRE_FIELDS(DiceRolledRes)
};

struct PlayerMovedReq : ludo::PlayerMovedReq {
    WIRE_FIELDS(PlayerMovedReq)
};

struct PlayerMovedRes : ludo::PlayerMovedRes {
    WIRE_FIELDS(PlayerMovedRes)
};

struct RoomDataReq : Message {
    int Turn{};
    int Dice{};
    Records<PlayerStateMinimal> GameState;
    int TotalTurnNumber{};
    List<int> Dices;
    int DiceIndex{};

    WIRE_FIELDS(RoomDataReq, (0, Turn), (1, Dice), (2, GameState), (3, TotalTurnNumber), (4, Dices), (5, DiceIndex))
};

struct PlayerBackReq : ludo::PlayerBackReq {
    WIRE_FIELDS(PlayerBackReq)
};

struct PlayerBackRes : Message {
    int Turn{};
    int Dice{};
    Records<PlayerState> GameState;
    int TotalTurnNumber{};
    List<int> Dices;
    int DiceIndex{};
    bool TurnSkiped{};
    List<int> GiftsPosition;
    bool Result{};
    bool GameStarted{};
    float ElapsedTime{};
    Records<nimbo::ShortUserInfo> Players;

    WIRE_FIELDS(PlayerBackRes, (0, Turn), (1, Dice), (2, GameState), (3, TotalTurnNumber), (4, Dices), (5, DiceIndex),
                (6, TurnSkiped), (7, GiftsPosition), (50, Result), (51, GameStarted), (52, ElapsedTime), (53, Players))
};

struct NextTurn : PlayerBackRes {
    WIRE_FIELDS(NextTurn)
};

struct TurnSkipped : PlayerBackRes {
    WIRE_FIELDS(TurnSkipped)
};

struct EndGameReq : ludo::EndGameReq {
    WIRE_FIELDS(EndGameReq)
};

struct EndGame : ludo::EndGame {
    WIRE_FIELDS(EndGame)
};

} // namespace common::ludo::plus
