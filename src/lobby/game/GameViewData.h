#pragma once

#include "engine/Routine.h"
#include "lobby/game/GameController.h"
#include "lobby/game/InGameAnalytics.h"
#include "messages/hub/GameSession.h"

class PimoraNativeGame;
class ViewObject;

namespace platform {
class WebView;
}

// One game on screen and how far it has come. Its page or native game, its chat panel and every wait that concerns it
// belong to this object and end with it, so nothing of one game can reach the next.
class GameViewData : public SceneObject {
public:
    GameViewData(const RunningGameData& game, const NewGame& newGame);

    bool IsNative() const { return runningGameData.GameConfig->Platform == nimbo::Platforms::Native; }
    int RoomId() const { return runningGameData.RoomInfo->RoomID; }
    Record<nimbo::InGameChatColors> Colors() const;

    // A page that has not loaded by now is given some time, reloaded a few times, and then closed.
    void RemoveIfLoadFailed();

    const NewGame start;
    const RunningGameData runningGameData;
    const Record<nimbo::GameConfigs::RoomType> roomType;
    const InGameAnalytics analytics{runningGameData};
    // A newcomer's first game, which the page plays by itself: it has no match, no chat and no reward from the hub.
    const bool isFirstRunTutorial;

    // One of the first two.
    platform::WebView* webView = nullptr;
    PimoraNativeGame* nativeGame = nullptr;
    ViewObject* chatPanel = nullptr;

    bool htmlGameLoaded = IsNative();
    bool isMatched = false;
    bool joinToGameSent = false;
    bool gameIsFinished = false;
    Record<nimbo::FindMatchUpdate> findMatchUpdate;
    // A game that ends without having finished is lost.
    nimbo::GameResult currentResult = nimbo::GameResult::Lose;
    const AppTime htmlLoadingStartTime = Clock::Instance->Now();
    QDateTime gameStartedTime = Clock::Instance->UtcNow();

private:
    Routine CloseAndRefund();

    int retryCount;
};
