#pragma once

// How a chat plays its games: public chats by each room type's Normal mode, friend and group chats by its Friendly one.

#include "messages/hub/Configuration.h"
#include "messages/hub/Rooms.h"

inline nimbo::GameMode ChatGameMode(bool isGlobal)
{
    return isGlobal ? nimbo::GameMode::Normal : nimbo::GameMode::Friendly;
}

// The analytics event of a game that the player asks for from a chat, by starting one or by joining one.
void SendGameRequestedEvent(const Record<nimbo::GameConfigs::GameConfig>& game,
                            const Record<nimbo::GameConfigs::RoomType>& roomType, bool isGlobal);
