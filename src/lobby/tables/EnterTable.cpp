/*
 * Selects the seated room in the game panel, then marks the table as a user-created custom room
 * and passes it to GameController::RunNewGame.
 */
#include "lobby/tables/EnterTable.h"

#include "lobby/home/UI_GamePanel.h"

void EnterTable(NewGame table)
{
    const nimbo::GameRoomInfo& room = *table.roomInfo;
    UI_GamePanel::instance->SetSelectedGameInfo(table.gameConfig, table.gameConfig->FirstRoomType(), room.RoomID,
                                                room.GameID, room.Capacity, room.RoomTypeID, room.UserInfos);
    table.gameMode = nimbo::GameMode::UserCreated;
    table.isCustomRoom = true;
    GameController::RunNewGame(table);
}
