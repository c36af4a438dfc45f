/*
 * Reports a game asked for from a chat, as a text with its parts divided by colons. Public chats
 * send the game's English name alone; the others add the room type's index, as in
 * "GameRequested:Friendly:Name:2".
 */
#include "chat/invitations/ChatGameMode.h"

#include "lobby/game/GameController.h"
#include "messages/hub/GameCatalogue.h"
#include "shell/analytics/GameAnalyticsManager.h"

void SendGameRequestedEvent(const Record<nimbo::GameConfigs::GameConfig>& game,
                            const Record<nimbo::GameConfigs::RoomType>& roomType, bool isGlobal)
{
    if (isGlobal) {
        GameAnalyticsManager::DesignEvent("GameRequested:Normal:" + game->NameEn);
        return;
    }
    const int index = GameController::GetRoomTypeIndex(game->ID, roomType->ID);
    GameAnalyticsManager::DesignEvent(QString("GameRequested:Friendly:%1:%2").arg(game->NameEn).arg(index));
}
