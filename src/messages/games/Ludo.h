#pragma once

// What the ludo page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::ludo {

struct PawnState {
    int HowFar{};
    int ColoredWay{};
    int Selectable{};
    int MayKicked{};
    int Spot{};

    WIRE_FIELDS(PawnState, (0, HowFar), (1, ColoredWay), (2, Selectable), (3, MayKicked), (4, Spot))
};

// The values of PawnState, in the same order, under short names.
struct PawnStateMinimal {
    int HF{};
    int CW{};
    int S{};
    int MK{};
    int SP{};

    WIRE_FIELDS(PawnStateMinimal, (0, HF), (1, CW), (2, S), (3, MK), (4, SP))
};

struct PlayerState {
    Records<PawnState> Pawns;

    WIRE_FIELDS(PlayerState, (0, Pawns))
};

struct PlayerStateMinimal {
    Records<PawnStateMinimal> Pawns;

    WIRE_FIELDS(PlayerStateMinimal, (0, Pawns))
};

struct DiceRolledReq : Message {
    int Dice{};
    int TotalTurnNumber{};
    int DiceIndex{}; // this roll's place in the room's Dices

    WIRE_FIELDS(DiceRolledReq, (0, Dice), (1, TotalTurnNumber), (2, DiceIndex))
};

struct DiceRolledRes : Message {
    int Dice{};
    int PlayerNumber{};
    int DiceIndex{};
    int TotalTurnNumber{};

    WIRE_FIELDS(DiceRolledRes, (0, Dice), (1, PlayerNumber), (2, DiceIndex), (3, TotalTurnNumber))
};

struct PlayerMovedReq : Message {
    int Pawn{};
    int StepCount{};
    int SingleChoose{};

    WIRE_FIELDS(PlayerMovedReq, (0, Pawn), (1, StepCount), (2, SingleChoose))
};

struct PlayerMovedRes : Message {
    int PlayerNumber{};
    int Pawn{};
    int StepCount{};
    int SingleChoose{};

    WIRE_FIELDS(PlayerMovedRes, (0, PlayerNumber), (1, Pawn), (2, StepCount), (3, SingleChoose))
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

struct PlayerBackReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(PlayerBackReq, (0, RoomID), (1, PlayerID))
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

struct EndGameReq : Message {
    int WinnerPlayerID{};

    WIRE_FIELDS(EndGameReq, (0, WinnerPlayerID))
};

struct EndGame : Message {
    int WinnerPlayerNumber{};

    WIRE_FIELDS(EndGame, (0, WinnerPlayerNumber))
};

} // namespace common::ludo
