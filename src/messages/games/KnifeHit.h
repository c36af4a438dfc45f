#pragma once

// What the knife hit page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::knife::hit {

struct PlayerState : Message {
    int Level{};
    int Hits{};

    WIRE_FIELDS(PlayerState, (0, Level), (1, Hits))
};

struct BoardState : Message {
    Records<PlayerState> GameState;

    WIRE_FIELDS(BoardState, (0, GameState))
};

struct GameStateUpdateReq : PlayerState {
    bool AddKnife{};

    WIRE_FIELDS(GameStateUpdateReq, (50, AddKnife))
};

struct GameStateUpdateRes : PlayerState {
    bool AddKnife{};

    WIRE_FIELDS(GameStateUpdateRes, (50, AddKnife))
};

struct PlayerBackReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(PlayerBackReq, (0, RoomID), (1, PlayerID))
};

struct PlayerBackRes : BoardState {
    bool Result{};
    bool GameStarted{};
    float ElpasedTime{};
    Records<nimbo::ShortUserInfo> Players;

    WIRE_FIELDS(PlayerBackRes, (50, Result), (51, GameStarted), (52, ElpasedTime), (53, Players))
};

struct EndGameReq : PlayerState {
    WIRE_FIELDS(EndGameReq)
};

struct EndGameRes : EndGameReq {
    int PlayerNumber{};

    WIRE_FIELDS(EndGameRes, (100, PlayerNumber))
};

} // namespace common::knife::hit
