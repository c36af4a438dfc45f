#include "lobby/game/GameController.h"

#include "lobby/game/UI_InGamePanel.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "transport/session/NetworkManager.h"

// The game comes first, so that its page loads while the player waits for opponents.
void GameController::RunNewGame(const NewGame& game)
{
    UI_InGamePanel& panel = *UI_InGamePanel::Instance;
    panel.MakeCurrentGame({game.gameConfig, game.roomInfo, NetworkManager::ActiveUser->ID, game.gameMode}, game);
    if (panel.IsGameOpen())
        MatchmakingManager::instance->StartMatchmaking(game.MatchmakingRemainTime, game.gameConfig,
                                                       game.playersInMatchmaking, game.roomInfo);
}
