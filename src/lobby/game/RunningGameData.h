#pragma once

#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "transport/hub/HubTypes.h"

enum class GameIsVsBotOrHuman { NotSet = 0, Bot = 1, Human = 2 };

// The game being played: which one, in which room, by whom and in which mode.
struct RunningGameData {
    Record<nimbo::GameConfigs::GameConfig> GameConfig;
    Record<nimbo::GameRoomInfo> RoomInfo; // as its starter knew it
    int PlayerID = 0;
    nimbo::GameMode GameMode = nimbo::GameMode::Normal;
    GameIsVsBotOrHuman IsGameVsBotOrHuman = GameIsVsBotOrHuman::NotSet;
};
