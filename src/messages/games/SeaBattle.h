#pragma once

// What the sea battle page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::sea::battle {

struct ShipState : Message {
    List<Text> Ships; // one text for each ship, in the game's own notation

    WIRE_FIELDS(ShipState, (0, Ships))
};

struct GameState : ShipState {
    List<Text> Board;
    int Turn{};

    WIRE_FIELDS(GameState, (50, Board), (51, Turn))
};

struct SetShipsReq : Message {
    Text Ship;

    WIRE_FIELDS(SetShipsReq, (0, Ship))
};

struct SetShipsDefaultReq : Message {
    Text Ship;

    WIRE_FIELDS(SetShipsDefaultReq, (0, Ship))
};

struct SetShipsRes : ShipState {
    WIRE_FIELDS(SetShipsRes)
};

struct GameStateUpdateReq : GameState {
    int TouchedCell{};
    int HasGift{};

    WIRE_FIELDS(GameStateUpdateReq, (100, TouchedCell), (101, HasGift))
};

struct GameStateUpdateRes : GameState {
    int TouchedCell{};
    int HasGift{};

    WIRE_FIELDS(GameStateUpdateRes, (100, TouchedCell), (101, HasGift))
};

struct PlayerBackReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(PlayerBackReq, (0, RoomID), (1, PlayerID))
};

struct PlayerBackRes : GameState {
    bool Result{};
    float ElapsedTime{};
    bool GameStarted{};
    Records<nimbo::ShortUserInfo> Players;

    WIRE_FIELDS(PlayerBackRes, (100, Result), (101, ElapsedTime), (102, GameStarted), (103, Players))
};

struct TurnSkipped : Message {
    int Turn{};

    WIRE_FIELDS(TurnSkipped, (0, Turn))
};

struct EndGameReq : Message {
    WIRE_FIELDS(EndGameReq)
};

struct EmptySpotsReq : Message {
    List<int> EmptySpots;
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(EmptySpotsReq, (0, EmptySpots), (1, RoomID), (2, PlayerID))
};

struct EmptySpotsRes : Message {
    List<int> GiftsPosition;

    WIRE_FIELDS(EmptySpotsRes, (0, GiftsPosition))
};

} // namespace common::sea::battle
