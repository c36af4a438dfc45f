// From the hub's word on the match to the start call, which waits for both the match and the page.

#include "codec/Enum.h"
#include "engine/Log.h"
#include "lobby/game/GameRewards.h"
#include "lobby/game/GameViewData.h"
#include "lobby/game/PageCalls.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "lobby/native/PimoraNativeGame.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

// The player sees who the opponents are.
constexpr Seconds PauseAfterMatch = 3s;

} // namespace

// A match update passes three checks before it acts: matchmaking must know the room, a game must
// be open, and a match already made must not be made again. The outcome is then stored and goes to
// OnMatchMade or OnMatchFailed.
void UI_InGamePanel::OnFindMatchUpdate(const nimbo::FindMatchUpdate& res)
{
    Log::Info(QString("OnMatchUpdate: %1 %2 %3")
                  .arg(res.RoomID)
                  .arg(res.IsStarted)
                  .arg(res.BotType == nimbo::BotType::Client));
    if (!MatchmakingManager::instance->IsMatchmaking(res.RoomID)) {
        Log::Info(QString("[UI_InGamePanel] OnFindMatchUpdateIE IsMatchmaking %1 == false").arg(res.RoomID));
        return;
    }
    if (!currentView) {
        Log::Info("[UI_InGamePanel] OnFindMatchUpdateIE currentView == null");
        return;
    }
    // A repeat must not charge the fee again.
    if (currentView->isMatched && res.IsGameStarted)
        return;

    SoundManager::PlayFindMatchSfx();
    MatchmakingManager::instance->DisableCancelButton();
    // Stored before the branch, because OnMatchMade reads the cost from it and the start call
    // later reads the room, the capacity and the bot type.
    currentView->findMatchUpdate = res;
    if (res.IsGameStarted)
        OnMatchMade();
    else
        OnMatchFailed(res.ErrorReason);
}

void UI_InGamePanel::OnMatchMade()
{
    GameViewData& view = *currentView;
    MatchmakingManager::instance->StopCountDown();
    // From here on a second started update is dropped, and a lost connection no longer closes the
    // game. A failure is still let through.
    view.isMatched = true;

    ResourceManager::instance->DecreaseCost(view.findMatchUpdate->Cost, InGameAnalytics::ItemType,
                                            view.analytics.ItemId());
    lobby::gameChat->RemoveGameMessage(view.start.channelIdThatGameStartedFrom, view.RoomId(), true,
                                       GameMessageRemovalReason::MatchMade);
    // In the global group AsPlayed has set the mode to Normal, so the mode alone cannot tell such
    // a game apart and the flag is asked as well.
    if (view.runningGameData.GameMode == nimbo::GameMode::Normal && !view.start.isInGlobalGroup)
        view.analytics.MatchFound();

    // The wait hangs on the view, so a game closed within the three seconds is not started
    // afterwards.
    StartRoutine(&view, StartAfterPause());
}

void UI_InGamePanel::OnMatchFailed(nimbo::MatchmakingErrorReason reason)
{
    CloseGame(false, GameMessageRemovalReason::Closed);
    if (const QString text = Texts::Get(nimbo::TextKeyOf(reason)); !text.isEmpty())
        SnackbarManager::instance->NewSnackbar(text);
    // A failure can follow a match whose fee is already off the local wallet, so the hub's figures
    // are taken over here.
    m_rewards->SyncWallet();
}

Routine UI_InGamePanel::StartAfterPause()
{
    co_await Wait(PauseAfterMatch);
    MatchmakingManager::instance->CloseMatchmaking();
    SetActiveOfGameView(true);
    if (!currentView) // a native game may close as it comes into sight
        co_return;

    // While the page is still loading no start call goes out from here. The load timeout begins
    // instead, so the time spent in matchmaking does not count against the page.
    if (currentView->htmlGameLoaded)
        SendJoinToGame();
    else
        currentView->RemoveIfLoadFailed();
}

void UI_InGamePanel::SendJoinToGame()
{
    GameViewData& view = *currentView;
    // The exchange sets the flag and returns its old value, so the first call goes on and a later
    // one returns before anything is sent or counted.
    if (std::exchange(view.joinToGameSent, true))
        return;

    Log::Info("SendJoinToGame " + wire::EnumName(view.runningGameData.GameConfig->Platform));
    view.analytics.Started();
    if (view.nativeGame) {
        view.nativeGame->SendJoinToRoom(NetworkManager::ActiveUser->ID, view.findMatchUpdate->RoomID);
        return;
    }

    const GamePage::StartArguments arguments = GamePage::StartArgumentsOf(view);
    GamePage::StartGame(*view.webView, arguments);
    Log::Info("Settings: " + arguments.settings);
    Log::Info("botData: " + arguments.botData);
    AddLog(QString("Sent: %1 %2 %3 %4 isInTutorial:%5")
               .arg(arguments.serverAddress, QString::number(arguments.roomId), QString::number(arguments.playerId),
                    arguments.settings, QString::number(arguments.isInTutorial)));
}
