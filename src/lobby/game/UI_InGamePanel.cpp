/*
 * Owns the one game on screen, from its set-up to its end. MakeCurrentGame closes the game before,
 * creates the view, fills it with a page or a native game and adds the chat and the screen;
 * CloseGame takes it all down. The shared state is currentView, where null means no game. Steps in
 * between can close the game, so code that goes on after them has to look at it again. A lost
 * connection closes a game without a match, while a matched page is only told.
 */
#include "lobby/game/UI_InGamePanel.h"

#include "engine/Log.h"
#include "lobby/game/GameRewards.h"
#include "lobby/game/GameViewData.h"
#include "lobby/game/PageCalls.h"
#include "lobby/game/UI_InGameTopPanel.h"
#include "lobby/game/Window_InGameOptions.h"
#include "lobby/game/Window_InGameResignConfirm.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "lobby/native/NativeGamesHolder.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

// A page may talk for as long as it likes.
constexpr qsizetype LongestInfoText = 16'000;

ViewObject* MakeChatPanel(GameViewData& view)
{
    lobby::GameChatSetup setup{
        .roomId = view.RoomId(), .gameNameEn = view.runningGameData.GameConfig->NameEn, .colors = view.Colors()};
    // The chat goes on in the channel where the game started only when the start demands it.
    // Otherwise the setup names no channel to continue.
    if (view.start.forceUseChannelIdThatGameStartedFrom)
        setup.continuedChannelId = view.start.channelIdThatGameStartedFrom;
    return lobby::gameChat->CreatePanel(view, setup);
}

} // namespace

UI_InGamePanel::UI_InGamePanel()
    : m_screen(Create<UI_InGameTopPanel>())
    , m_options(Create<Window_InGameOptions>())
    , m_rewards(Create<GameRewards>())
{
    // No pointer is kept, because this window is opened and closed by its WindowType.
    Create<Window_InGameResignConfirm>();
}

void UI_InGamePanel::OnCreated()
{
    // The panel listens for as long as it lives, not per game, so each of these handlers has to
    // cope with there being no game.
    NetworkManager::ServerFindMatchUpdate.Subscribe(this, &UI_InGamePanel::OnFindMatchUpdate);
    SessionEvents::ConnectionOpened.Subscribe(this, &UI_InGamePanel::Connection_OnConnected);
    SessionEvents::ConnectionLost.Subscribe(this, &UI_InGamePanel::Connection_OnDisconnected);
}

ViewObject* UI_InGamePanel::GetGameChatPanel() const
{
    return currentView ? currentView->chatPanel : nullptr;
}

PimoraNativeGame* UI_InGamePanel::GetCurrentNativeGame() const
{
    return currentView ? currentView->nativeGame : nullptr;
}

GameIsVsBotOrHuman UI_InGamePanel::GetIsGameVsBotOrHuman() const
{
    return currentView ? currentView->runningGameData.IsGameVsBotOrHuman : GameIsVsBotOrHuman::NotSet;
}

// Replaces whatever is on screen with a new game. On return there may be no game at all, when the
// platform is unknown or a native game could not be made.
void UI_InGamePanel::MakeCurrentGame(const RunningGameData& game, const NewGame& start)
{
    Log::Info("MakeCurrentGame: " + QString::number(game.RoomInfo->RoomID));
    // Has to come before the new view is stored, or it would close the new game. Without an open
    // game it does nothing.
    CloseGame(false, GameMessageRemovalReason::Closed);

    UI_Manager::Instance->OpenWindow(WindowType::InGame);
    BannerNotificationManager::instance->CloseAllNotifs();
    isResignedByUser = false;

    // Stored before the set-up, because both set-up methods and CloseGame work on currentView.
    currentView = Create<GameViewData>(game, start);
    if (currentView->IsNative())
        MakeGameViewNative();
    else if (game.GameConfig->Platform == nimbo::Platforms::WebView)
        MakeGameView();
    else
        CloseGame();
    if (!currentView) // a native game may also fail as it is set up
        return;

    // Only the page of the first-run tutorial goes without a chat panel.
    if (currentView->IsNative() || !currentView->isFirstRunTutorial)
        currentView->chatPanel = MakeChatPanel(*currentView);
    m_screen->Present(currentView);
    // The game then stays out of sight until StartAfterPause shows it, after the match is made.
    if (start.disableGameView)
        SetActiveOfGameView(false);
}

void UI_InGamePanel::MakeGameView()
{
    auto* webView = currentView->webView = currentView->Create<platform::WebView>();
    // The game's screen and the matchmaking come up first, the screen with its loading cover, and the page after them.
    webView->LetViewShowFirst();
    const QString game = "Game: " + currentView->runningGameData.GameConfig->Name;
    webView->AddUrlScheme(platform::PageMessage::GameScheme());
    // The subscriptions belong to the view, so a page that is on its way out cannot report into
    // the next game.
    webView->MessageReceived.Subscribe(currentView,
                                       std::bind_front(&UI_InGamePanel::OnMessageReceivedFromWebView, this));
    webView->WebContentProcessTerminated.Subscribe(currentView, [this] { OnPageCrashed(); });
    webView->PageStarted.Subscribe(currentView, [this, game](const QString&) { AddLog(game + "-Load Started"); });
    webView->PageErrorReceived.Subscribe(currentView, [this, game](int code, const QString& message) {
        AddLog(QString("%1-Error:%2-%3").arg(game, QString::number(code), message));
    });

    Log::Info(currentView->roomType->URL);
    // Loading comes last, so that the handlers above are in place for the first thing the page
    // reports.
    webView->Load(currentView->roomType->URL);
}

void UI_InGamePanel::MakeGameViewNative()
{
    GameViewData& view = *currentView;
    const int gameId = view.runningGameData.GameConfig->ID;
    // A custom room asks for the template of its skin, and other rooms pass 0 as the skin. An
    // empty result means that this game cannot be made, and the view is closed again.
    const NativeGameTemplate makeGame = NativeGamesHolder::instance->GetNativeGameTemplate(
        gameId, view.start.isCustomRoom ? view.start.roomSkin->ID : 0);
    if (!makeGame) {
        CloseGame();
        return;
    }
    view.nativeGame = makeGame(view);
    // The game is stored first, so GetCurrentNativeGame already finds it during this call.
    view.nativeGame->AfterInstantiation(*NetworkManager::ActiveUser, view.runningGameData, view.roomType,
                                        GameController::GetRoomTypeIndex(gameId, view.roomType->ID),
                                        view.start.isCustomRoom, view.start.MatchmakingRemainTime);
}

// Showing a game needs a current view, while hiding does not. The special theme is switched the
// opposite way to the game.
void UI_InGamePanel::SetActiveOfGameView(bool active)
{
    Log::Info(QString("SetActiveOfGameView %1").arg(active ? "True" : "False"));
    m_screen->SetInSight(active);
    UI_Manager::Instance->ShowHideSpecialTheme(!active);
    if (!active)
        return;

    if (currentView->nativeGame) {
        // This can close the game at once, so a caller must not count on currentView afterwards.
        currentView->nativeGame->StartWaitingTimer();
    } else {
        ShowOrHideWebview(true);
        lobby::gameChat->ReSetNormalizedPosition();
    }
}

void UI_InGamePanel::ShowOrHideWebview(bool show)
{
    // A native game has no page, so for it the call changes nothing, the shell's state included.
    if (!currentView || !currentView->webView)
        return;
    if (show) {
        // Play may begin while a profile shows, and the shell's layers are about to go.
        UI_Manager::Instance->ToggleShowHideInGameCanvas(true);
        m_screen->SetInSight(true);
        currentView->webView->Show();
    } else {
        currentView->webView->Hide();
    }
    UI_Manager::Instance->ToggleInGameState(show);
}

void UI_InGamePanel::CloseGame(bool tellServerToRemoveGameMessage, GameMessageRemovalReason reason)
{
    // The pointer is cleared before anything else happens. If a step below leads back here, that
    // call finds no game and returns, so the tear-down runs once.
    GameViewData* view = std::exchange(currentView, nullptr);
    if (!view)
        return;

    UI_Manager& shell = *UI_Manager::Instance;
    for (const WindowType window : {WindowType::InGame, WindowType::InGameOptions, WindowType::InGameResignConfirm})
        shell.CloseWindow(window);
    // The screen lets go of the view before the view is destroyed.
    m_screen->Present(nullptr);
    view->Destroy();
    lobby::gameChat->RemoveGameMessage(view->start.channelIdThatGameStartedFrom, view->RoomId(),
                                       tellServerToRemoveGameMessage, reason);

    // From here the shell goes back to its state outside a game: no matchmaking, a working back
    // key, the canvas, the theme and the music. A change to the shell made for a game needs its
    // counterpart here.
    MatchmakingManager::instance->CloseMatchmaking();
    BackManager::instance->SetDontDoAnything(false);
    shell.ToggleInGameState(false);
    shell.ToggleShowHideInGameCanvas(true);
    shell.ShowHideSpecialTheme(true);
    SoundManager::MusicFadeIn();
}

void UI_InGamePanel::CloseGame()
{
    // Checked here as well, because the other overload returns silently and the error message
    // would then show without a game having failed.
    if (!currentView)
        return;
    CloseGame(false, GameMessageRemovalReason::LoadingFailedOrCanceled);
    SnackbarManager::instance->NewSnackbar(Texts::Get("Loading_Game_Error"));
}

void UI_InGamePanel::MatchmakingCanceled()
{
    // A cancel passes true, unlike the other closings here, so that the removal of the game's
    // message is passed on to the server.
    if (currentView)
        CloseGame(true, GameMessageRemovalReason::LoadingFailedOrCanceled);
    else
        Log::Info("Current View Is null");
}

void UI_InGamePanel::CloseGameIfNeeded(int roomId, int channelId)
{
    // The room is noted even while a game is open. In that case the chat and the shell are left
    // alone, as they are in use by that game.
    closedRoomIDs << roomId;
    if (currentView)
        return;
    lobby::gameChat->RemoveGameMessage(channelId, roomId, false, GameMessageRemovalReason::Closed);
    UI_Manager::Instance->ToggleInGameState(false);
}

void UI_InGamePanel::Connection_OnConnected()
{
    Log::Info("[UI_InGamePanel] Connection_OnConnected");
    if (currentView && currentView->webView)
        GamePage::NativeConnect(*currentView->webView);
}

void UI_InGamePanel::Connection_OnDisconnected()
{
    Log::Info("[UI_InGamePanel] Connection_OnDisconnected");
    if (!currentView)
        return;
    // Before the match there is nothing to return to, so the game closes with a network error.
    // After it the game stays open, and its page is told now and again when the connection is
    // back.
    if (!currentView->isMatched) {
        CloseGame(false, GameMessageRemovalReason::NoMatch);
        SnackbarManager::instance->NewSnackbar(Texts::Get("General_Net_Error"));
    } else if (currentView->webView) {
        GamePage::NativeDisconnect(*currentView->webView);
    }
}

void UI_InGamePanel::ShowRatePopupIfNeeded(Seconds delay)
{
    m_rewards->ShowRatePopupIfNeeded(delay);
}

void UI_InGamePanel::AddLog(const QString& line)
{
    Log::Info(line);
    gameInfoText += line + '\n';
    // Cut to half the limit and not just to the limit, so that not every further line causes a
    // cut. At 16,001 characters the newest 8,000 stay, and the first line left may be a partial
    // one.
    if (gameInfoText.size() > LongestInfoText)
        gameInfoText = gameInfoText.last(LongestInfoText / 2);
}
