#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"
#include "lobby/Ports.h"
#include "lobby/game/GameCloseReason.h"
#include "lobby/game/GameController.h"
#include "shell/Ports.h"

class GameRewards;
class GameViewData;
class PimoraNativeGame;
class UI_InGameTopPanel;
class Window_InGameOptions;

namespace platform {
struct PageMessage;
}

// The owner of the one running game, from the moment its room is known until it has closed. However a game ends, it
// ends in CloseGame. Without a game, whatever concerns one does nothing.
class UI_InGamePanel : public SceneObject, public shell::GameScreen {
public:
    static inline UI_InGamePanel* Instance = nullptr;

    UI_InGamePanel();

    bool IsGameOpen() const override { return currentView != nullptr; }
    ViewObject* GetGameChatPanel() const;
    PimoraNativeGame* GetCurrentNativeGame() const;
    GameIsVsBotOrHuman GetIsGameVsBotOrHuman() const;

    // Opening and closing: UI_InGamePanel.cpp
    void MakeCurrentGame(const RunningGameData& game, const NewGame& start);
    void ShowOrHideWebview(bool show) override;
    void CloseGame(bool tellServerToRemoveGameMessage, GameMessageRemovalReason reason);
    // For a game that could not be loaded.
    void CloseGame();
    void MatchmakingCanceled();
    // The chat server has withdrawn a room's invitation.
    void CloseGameIfNeeded(int roomId, int channelId);

    // What the game reports: GameReports.cpp
    void GameLoaded();
    void GameReallyStarted(nimbo::Platforms platform);
    void GameFinished(int prize);
    void EndGameWithBot(int result, int botId);
    void GameClosed(GameCloseReason reason, int score);

    // What the player asks for: InGameControls.cpp
    void BackClicked();
    void OptionsBtnClicked();
    void ConfirmResignClicked() override;
    void SfxOn() { SetGameSound(true); }
    void SfxOff() { SetGameSound(false); }
    void SetChatBgColor(const QString& colorStr);

    void ShowRatePopupIfNeeded(Seconds delay);

    // Writes to the log and to gameInfoText.
    void AddLog(const QString& line);

    // The player has resigned, or cancelled the matchmaking.
    bool isResignedByUser = false;
    // Rooms that have been joined, created or closed, which no list offers any more.
    QList<int> closedRoomIDs;
    // The latest of what has passed between the app and its games, whatever the log's filter. For a debugger.
    QString gameInfoText;

private:
    void OnCreated() override;

    void MakeGameView();
    void MakeGameViewNative();
    void SetActiveOfGameView(bool active);
    void Connection_OnConnected();
    void Connection_OnDisconnected();

    // From the match to the start call: GameStart.cpp
    void OnFindMatchUpdate(const nimbo::FindMatchUpdate& res);
    void OnMatchMade();
    void OnMatchFailed(nimbo::MatchmakingErrorReason reason);
    Routine StartAfterPause();
    void SendJoinToGame();

    // GameReports.cpp
    void PayFinishedGame(const GameViewData& view);
    void OnPageCrashed();
    void GiveUpOnPage();

    // InGameControls.cpp
    void SetGameSound(bool on);

    // PageMessages.cpp
    void OnMessageReceivedFromWebView(const platform::PageMessage& message);

    UI_InGameTopPanel* const m_screen;
    Window_InGameOptions* const m_options;
    GameRewards* const m_rewards;
    GameViewData* currentView = nullptr;
    Publication<UI_InGamePanel> m_publication{Instance, this};
};
