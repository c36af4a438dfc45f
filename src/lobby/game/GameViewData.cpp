/*
 * Fixes what a game is played with as its view is created, and watches over the loading of its
 * page. The constructor settles the mode and the room type once, as constants. RemoveIfLoadFailed
 * starts a routine that reloads a slow page until it has loaded or the retries are used up, and
 * then closes the game.
 */
#include "lobby/game/GameViewData.h"

#include "lobby/game/UI_InGamePanel.h"
#include "lobby/tutorial/FirstGame.h"
#include "platform/webview/WebView.h"
#include "transport/session/NetworkManager.h"

namespace {

RunningGameData AsPlayed(RunningGameData game, const NewGame& start)
{
    // The mode is changed in the copy before the view stores it, and the view's analytics are
    // built from that copy, so their event names carry Normal too.
    if (start.isInGlobalGroup)
        game.GameMode = nimbo::GameMode::Normal;
    return game;
}

// A page goes by its room's game, which in the first-run tutorial need not be the one that was tapped.
Record<nimbo::GameConfigs::RoomType> RoomTypeOf(const RunningGameData& game)
{
    const bool isNative = game.GameConfig->Platform == nimbo::Platforms::Native;
    return GameController::GetRoomTypeById(isNative ? game.GameConfig->ID : game.RoomInfo->GameID,
                                           game.RoomInfo->RoomTypeID);
}

} // namespace

GameViewData::GameViewData(const RunningGameData& game, const NewGame& newGame)
    : start(newGame)
    , runningGameData(AsPlayed(game, newGame))
    , roomType(RoomTypeOf(game))
    , isFirstRunTutorial(FirstGame::IsInTutorial(nimbo::TutorialTypeItem::Default))
    , retryCount(NetworkManager::Configs->Configs->GameLoadingRetryCount)
{
}

Record<nimbo::InGameChatColors> GameViewData::Colors() const
{
    // The skin's colours need both a custom room and a skin. In any other case the room type's
    // colours apply.
    return start.isCustomRoom && start.roomSkin ? start.roomSkin->InGameChatColors : roomType->InGameChatColors;
}

void GameViewData::RemoveIfLoadFailed()
{
    if (!htmlGameLoaded)
        StartRoutine(this, CloseAndRefund());
}

Routine GameViewData::CloseAndRefund()
{
    // The count is tested after the wait, so the last reload gets its full time too. With a retry
    // count of 2 there are three waits and two reloads, and with 0 one wait and no reload.
    for (;; --retryCount) {
        co_await Wait(Seconds(NetworkManager::Configs->Configs->GameLoadingTimeout));
        if (htmlGameLoaded)
            co_return;
        if (retryCount <= 0)
            break;
        webView->Reload();
        analytics.LoadingRetry();
    }
    UI_InGamePanel::Instance->CloseGame();
    analytics.LoadingFailed();
}
