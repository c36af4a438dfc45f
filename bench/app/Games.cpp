// A start of its own that plays game after game, as a player would: a quick match of the quiz against a bot, resigned
// once it has begun, then the hub's connection lost and made again, and a friend's chat opened and closed. Resident
// memory after the 20th game and after the last.

#include "Samples.h"
#include "Tour.h"
#include "Watch.h"
#include "chat/connection/ChatConnection.h"
#include "chat/manager/ChatManager.h"
#include "games/zelkor/ZelkorLogic.h"
#include "lobby/game/GameController.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "people/friends/FriendsManager.h"
#include "people/friends/FriendsUiManager.h"
#include "people/friends/UI_FriendsPanel.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

#include <cstdio>

namespace bench {
namespace {

constexpr int Games = 200;
constexpr int FirstCounted = 20;
constexpr Seconds Settling = 1s;
// Long enough for a step that the stand-in answers at once; a step that takes longer has gone wrong.
constexpr Seconds LongestStep = 15s;
// For the resign window, and the chat, to be drawn before they close.
constexpr Seconds Glance = 0.1s;

int g_channel = 0;

// Ends the start when a step never comes: the bench reports it, where a hang would run the start out.
Routine Await(bool (*done)(), const char* what)
{
    const AppTime limit = Clock::Instance->After(LongestStep);
    while (!done()) {
        if (Clock::Instance->Now() > limit) {
            std::fprintf(stderr, "probed_pimora: %s\n", what);
            std::_Exit(EXIT_FAILURE);
        }
        co_await NextFrame();
    }
}

bool ShowsLobby()
{
    const UI_GamePanel* lobby = UI_GamePanel::instance;
    return lobby && lobby->View() && lobby->View()->isVisible();
}

bool IsGameOpen()
{
    return UI_InGamePanel::Instance->IsGameOpen();
}

bool IsGameClosed()
{
    return !IsGameOpen();
}

// The quiz has had its start from its server, and shows both players.
bool HasQuizBegun()
{
    const auto* quiz = qobject_cast<ZelkorLogic*>(UI_InGamePanel::Instance->GetCurrentNativeGame());
    return quiz && quiz->GetOpponent().playerInfo.ID != 0;
}

bool HasLostHub()
{
    return !NetworkManager::IsConnected();
}

// Signed in again, with the configuration that follows, and the chat server connected.
bool IsSignedIn()
{
    return NetworkManager::IsConnected()
           && NetworkManager::CurrentServerState == NetworkManager::ServerStatusMessage::ConfigsReceived
           && ChatConnection::Instance && ChatConnection::Instance->IsChatConnected();
}

bool ShowsChat()
{
    return ShowsChatTexts(g_channel, FewChatTexts);
}

UI_FriendsPanel* PeopleWindow()
{
    return qobject_cast<UI_FriendsPanel*>(UI_Manager::Instance->GetWindow(WindowType::Friends));
}

// One friend, whose chat holds a few texts.
Routine HaveFriend()
{
    co_await HaveFriends(1);
    g_channel = ChatManager::GetFriendsChannelId(FriendsManager::instance->AcceptedFriends()->At(0)->FriendshipID);
    Report(sample::ChatChannel, g_channel);
    Report(sample::ChatHistoryWanted, FewChatTexts);
}

// From the lobby's quick match to the lobby again. The stand-in seats a bot as soon as the player has a seat, and the
// player resigns, from the game's back button, once the quiz has begun.
Routine PlayGame(Record<nimbo::GameConfigs::GameConfig> game)
{
    UI_GamePanel::instance->StartNewGame(game, game->FirstRoomType(), false, nimbo::MatchMakingSource::QuickMatch, 0,
                                         false);
    co_await Await(IsGameOpen, "the quick match did not open the game");
    Report(sample::BotWanted, NetworkManager::ActiveUser->ID);
    co_await Await(HasQuizBegun, "the quiz did not begin");
    UI_InGamePanel::Instance->BackClicked();
    co_await Wait(Glance);
    UI_InGamePanel::Instance->ConfirmResignClicked();
    co_await Await(IsGameClosed, "the game did not close after resigning");
    co_await Await(ShowsLobby, "the lobby did not come back after the game");
}

Routine Reconnect()
{
    Report(sample::HubDropWanted, 1);
    co_await Await(HasLostHub, "the hub's connection did not drop");
    co_await Await(IsSignedIn, "the app did not sign in again");
}

// The people window, a tap on the friend, and back to the lobby once the chat shows its texts.
Routine VisitChat()
{
    UI_Manager::Instance->OpenWindow(WindowType::Friends);
    co_await NextFrame();
    PeopleWindow()->friendsTab->FriendClicked(0);
    co_await Await(ShowsChat, "the friend's chat did not show its texts");
    co_await Wait(Glance);
    ChatManager::instance->ExitChatPanel(g_channel);
    co_await NextFrame();
    UI_Manager::Instance->CloseWindow(WindowType::Friends);
    UI_Manager::Instance->OnGamesTabBtnClicked();
    co_await Await(ShowsLobby, "the lobby did not come back after the chat");
}

} // namespace

Routine PlayGames()
{
    co_await HaveFriend();
    const auto game = GameController::GetGameDataByGameId(ZelkorLogic::GameId);
    double counted = 0;
    Milliseconds countedFrom{};
    for (int played = 1; played <= Games; ++played) {
        co_await PlayGame(game);
        co_await Reconnect();
        co_await VisitChat();
        if (played == FirstCounted) {
            co_await Wait(Settling);
            counted = ResidentMiB();
            Report(sample::GamesResidentFirst, counted);
            countedFrom = ReadClock();
        }
    }
    Report(sample::GameSeconds, (ReadClock() - countedFrom).count() / 1000 / (Games - FirstCounted));
    co_await Wait(Settling);
    const double last = ResidentMiB();
    Report(sample::GamesResidentLast, last);
    Report(sample::GamesGrowth, last - counted);
}

} // namespace bench
