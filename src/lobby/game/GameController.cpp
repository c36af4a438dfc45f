/*
 * Starts a game by making it the panel's current one and then opening matchmaking for the same
 * room. The lookups hold no data of their own and pass each question on to the hub's
 * configuration.
 */
#include "lobby/game/GameController.h"

#include "lobby/game/UI_InGamePanel.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "transport/session/NetworkManager.h"

// The game comes first, so that its page loads while the player waits for opponents.
void GameController::RunNewGame(const NewGame& game)
{
    UI_InGamePanel& panel = *UI_InGamePanel::Instance;
    panel.MakeCurrentGame({game.gameConfig, game.roomInfo, NetworkManager::ActiveUser->ID, game.gameMode}, game);
    // Matchmaking starts only if the panel has a game open after the call above, so no search runs
    // without a game behind it.
    if (panel.IsGameOpen())
        MatchmakingManager::instance->StartMatchmaking(game.MatchmakingRemainTime, game.gameConfig,
                                                       game.playersInMatchmaking, game.roomInfo);
}

Record<nimbo::GameConfigs::GameConfig> GameController::GetGameDataByGameId(int gameId)
{
    return NetworkManager::Configs->Configs->FindGame(gameId);
}

Record<nimbo::GameConfigs::RoomType> GameController::GetRoomTypeById(int gameId, int roomTypeId)
{
    return NetworkManager::Configs->Configs->FindRoomType(gameId, roomTypeId);
}

int GameController::GetRoomTypeIndex(int gameId, int roomTypeId)
{
    return NetworkManager::Configs->Configs->RoomTypeIndex(gameId, roomTypeId);
}
