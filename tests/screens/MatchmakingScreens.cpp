/*
 * Draws the matchmaking popup twice, while it waits and once the rivals are found.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "lobby/game/GameController.h"
#include "lobby/matchmaking/MatchmakingManager.h"

using MatchmakingScreens = AppTest;

TEST_F(MatchmakingScreens, Popup)
{
    EnterMainScene();
    const auto game = GameController::GetGameDataByGameId(2);
    const Records<nimbo::ShortUserInfo> rivals{standIn.regulars.At(0), standIn.regulars.At(1)};

    // The player and two rivals make three of four, so one seat is still open.
    MatchmakingManager::instance->StartMatchmaking(20, game, rivals, nimbo::GameRoomInfo{.Capacity = 4});
    engine.Advance(4s);
    DrawScreens(app, "matchmaking");

    MatchmakingManager::instance->StartMatchmaking(20, game, rivals, nimbo::GameRoomInfo{.Capacity = 2});
    // With cancelling off and the countdown stopped, the popup stays as it is for the picture.
    MatchmakingManager::instance->DisableCancelButton();
    MatchmakingManager::instance->StopCountDown();
    engine.Advance(1s);
    DrawScreens(app, "matchmaking-found");
}
