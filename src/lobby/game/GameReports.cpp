// What a page or a native game reports, and what each way of ending leads to.

#include "engine/Log.h"
#include "lobby/game/GameRewards.h"
#include "lobby/game/GameViewData.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/game/UI_InGameTopPanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "platform/Preferences.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using nimbo::GameResult;

namespace {

void Toast(const QString& key)
{
    SnackbarManager::instance->NewSnackbar(Texts::Get(key));
}

// Takes the reply last, the shape that Request calls. The bot's id is passed beside the report
// only for the log, as the report itself holds just the winners.
void SendBotResult(const nimbo::EndGameWithBotReq& report, int botId, Reply<nimbo::EndGameWithBotRes> reply)
{
    Log::Info(
        QString("NetworkManager.EndGameWithBot > GameID:%1 RoomID:%2 winnersIdLength:%3 botId:%4 gameIsFinished:%5")
            .arg(report.GameID)
            .arg(report.RoomID)
            .arg(report.WinnersID.size())
            .arg(botId)
            .arg(report.IsGameFinished));
    NetworkManager::EndGameWithBot(report.GameID, report.RoomID, report.GameResult, report.WinnersID,
                                   report.IsGameFinished, std::move(reply));
    Log::Info("EndGameWithBot > SENT");
}

void ReportEnd(const GameViewData& view, GameCloseReason reason, int score)
{
    // Counted from the time that GameReallyStarted noted. The milliseconds convert to fractional
    // seconds, so 90500 ms becomes 90.5 s.
    const Seconds length = std::chrono::milliseconds(view.gameStartedTime.msecsTo(Clock::Instance->UtcNow()));
    view.analytics.Closed(static_cast<int>(reason), length);
    // The first-run tutorial is joined without a match, so the behaviour report, which reads the
    // match's bot type, and the league refresh are left out.
    if (view.isFirstRunTutorial)
        return;

    view.analytics.Behavior({.vsBot = view.findMatchUpdate->BotType != nimbo::BotType::Disable,
                             .result = view.currentResult,
                             .score = score,
                             .length = length});
    UI_GamePanel::instance->RefreshPlayerLeagueInfos();
}

} // namespace

void UI_InGamePanel::GameLoaded()
{
    if (!currentView)
        return;

    GameViewData& view = *currentView;
    // Cleared on each load, so a page that is loaded again starts as an unfinished game.
    view.gameIsFinished = false;
    view.analytics.Loaded(Clock::Instance->Now() - view.htmlLoadingStartTime);
    view.htmlGameLoaded = true;
    m_screen->Refresh();

    // This tutorial has no opponent to wait for, so the page is shown and the matchmaking pop-up
    // closed as soon as it has loaded.
    if (view.isFirstRunTutorial) {
        ShowOrHideWebview(true);
        MatchmakingManager::instance->CloseMatchmaking();
    }
    // The join needs a loaded page and, outside that tutorial, a match. When the match came first
    // it is sent from here; otherwise loading alone sends nothing.
    if (view.isMatched || view.isFirstRunTutorial)
        SendJoinToGame();
}

void UI_InGamePanel::GameReallyStarted(nimbo::Platforms platform)
{
    if (!currentView)
        return;

    // A game counts as lost until GameFinished says otherwise, so one that closes without
    // reporting a result is recorded as a loss.
    currentView->currentResult = GameResult::Lose;
    currentView->gameStartedTime = Clock::Instance->UtcNow();
    if (platform == nimbo::Platforms::WebView) {
        ShowOrHideWebview(true);
        SfxOn();
    }
    currentView->analytics.ReallyStarted();
}

// Only notes the result; the toast, the sound and the claim wait for GameClosed.
void UI_InGamePanel::GameFinished(int prize)
{
    if (!currentView)
        return;

    AddLog(QString("GameFinished Called prize: %1 %2")
               .arg(prize)
               .arg(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsSelected)));
    BackManager::instance->SetDontDoAnything(true);
    currentView->gameIsFinished = true;
    // The prize decides alone: 0 is a loss, and 50 is a win.
    currentView->currentResult = prize == 0 ? GameResult::Lose : GameResult::Win;
}

// Tells the hub how a game against a bot ended. Whether the game counts as finished is taken from
// the view, so GameFinished has to come before this for the report to say so.
void UI_InGamePanel::EndGameWithBot(int result, int botId)
{
    Log::Info("EndGameWithBot > result:" + QString::number(result));
    if (!currentView || currentView->isFirstRunTutorial)
        return;

    const auto gameResult = static_cast<GameResult>(result);
    const nimbo::EndGameWithBotReq report{
        .GameID = currentView->runningGameData.GameConfig->ID,
        .RoomID = currentView->RoomId(),
        .GameResult = gameResult,
        .WinnersID = nimbo::BotGameWinners(gameResult, NetworkManager::ActiveUser->ID, botId),
        .IsGameFinished = currentView->gameIsFinished,
    };
    Request(this, SendBotResult, report, botId).Then([](const auto&) { Log::Info("onEndGameWithBot"); });
}

// Ends the running game in a fixed order: it is closed, the reason is acted on, and ReportEnd
// records the end. Without a current view the call does nothing, so a close that arrives when no
// game is running has no effect.
void UI_InGamePanel::GameClosed(GameCloseReason reason, int score)
{
    if (!currentView)
        return;

    const GameViewData& view = *currentView;
    const bool isInTutorial = shell::tutorial->IsInTutorial();
    AddLog("GameClosed Called REASON:" + QString::number(static_cast<int>(reason)));
    if (isInTutorial)
        view.analytics.ClosedInTutorial(static_cast<int>(reason), view.currentResult);

    // First of all, because no toast shows over a game.
    if (reason == GameCloseReason::NotStarted)
        CloseGame(!isResignedByUser, GameMessageRemovalReason::NoMatch);
    else
        CloseGame(false, GameMessageRemovalReason::Closed);

    platform::Preferences& preferences = *platform::Preferences::Instance;
    switch (reason) {
    case GameCloseReason::Finished:
        // Tutorial games count here as well. GameRewards::ShowRatePopup reads this number to
        // decide when to ask for a rating.
        preferences.SetInt(GameRewards::FinishedGamesKey, preferences.GetInt(GameRewards::FinishedGamesKey) + 1);
        if (isInTutorial)
            TutorialManager::instance->EndGame(view.currentResult);
        // Leaves before both the payment and ReportEnd, so a finished first-run tutorial claims
        // nothing from the hub and sends no closing report from there.
        if (view.isFirstRunTutorial) {
            SoundManager::PlayWinSfx();
            return;
        }
        PayFinishedGame(view);
        break;
    case GameCloseReason::LeftAfterStart:
        if (isInTutorial)
            TutorialManager::instance->EndGame(GameResult::Lose);
        else if (const QString key = "Played" + view.runningGameData.GameConfig->NameEn; preferences.GetInt(key) == 0)
            preferences.SetInt(key, 1);
        break;
    case GameCloseReason::CannotGetBack:
        m_rewards->SyncWallet();
        break;
    case GameCloseReason::NotStarted:
        // A player who resigned needs no word about missing opponents, so that case goes straight
        // to the report.
        if (!isResignedByUser) {
            Toast("Not_enough_match"_key);
            m_rewards->SyncWallet();
        }
        break;
    case GameCloseReason::Silent:
        break;
    // The reason may be a number from a page, so a value outside the enum, such as 9, ends up
    // here.
    default:
        Toast("Error"_key);
        m_rewards->SyncWallet();
    }
    ReportEnd(view, reason, score);
}

void UI_InGamePanel::PayFinishedGame(const GameViewData& view)
{
    if (view.currentResult == GameResult::Lose) {
        Toast("Game_Lose_Message"_key);
        SoundManager::PlayLoseSfx();
    } else {
        Toast("Game_Win_Message"_key);
        SoundManager::PlayWinSfx();
    }

    const int gameId = view.runningGameData.GameConfig->ID;
    auto& finishedCounts = NetworkManager::ActiveUser.Edit().UserGameFinishedCount;
    // Keeps the local count in step without asking the hub again: 4 finished games of this kind
    // become 5.
    finishedCounts.Set(gameId, finishedCounts.Value(gameId) + 1);
    // The claim carries its own ids and result, because the hub's answer comes later, when this
    // game is no longer the current one.
    m_rewards->Claim({gameId, view.RoomId(), view.analytics.ItemId(), view.currentResult});
}

// What a crash means depends on the join. Before it the player has lost nothing, and the page can
// simply load again; after it the game is under way and has to be closed.
void UI_InGamePanel::OnPageCrashed()
{
    if (!currentView->joinToGameSent) {
        // It counts as never having loaded, and so the watchdog reloads it.
        currentView->htmlGameLoaded = false;
        m_screen->Refresh();
        return;
    }

    // Read before the close, which ends the current game and may take the flag with it.
    const bool wasFinished = currentView->gameIsFinished;
    GiveUpOnPage();
    // A finished game has already shown its win or loss toast on the way through GameClosed, so
    // the error is kept for the others.
    if (!wasFinished)
        Toast("Error"_key);
}

// Sends the close that a dead page no longer can. A result that it had reported still counts.
void UI_InGamePanel::GiveUpOnPage()
{
    // After GameFinished(50), a crash closes the game as Finished with a win, and the reward is
    // still claimed. The score is 0, as the page can no longer give one.
    GameClosed(currentView->gameIsFinished ? GameCloseReason::Finished : GameCloseReason::LeftAfterStart, 0);
}
