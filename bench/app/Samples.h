#pragma once

// What passes from a measured process to app_bench: one line for each sample, on its standard output.

#include <QByteArray>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

// With this in its environment the app goes on from the lobby to the whole tour.
constexpr auto TourVariable = "PIMORA_BENCH_TOUR";
// With this one instead, where the configuration turns the live chat on, it only stays hidden while texts come.
constexpr auto LiveChatVariable = "PIMORA_BENCH_LIVE_CHAT";
// With this one, it opens every window 20 times over.
constexpr auto ReopeningVariable = "PIMORA_BENCH_REOPENING";
// With this one, it opens the windows of the shop and the events once each and spins the wheel of fortune.
constexpr auto ShopAndEventsVariable = "PIMORA_BENCH_SHOP_AND_EVENTS";
// With this one, it plays 200 games, each followed by a reconnect and a friend's chat.
constexpr auto GamesVariable = "PIMORA_BENCH_GAMES";

namespace sample {
// Moments, on a clock that all processes share.
constexpr auto Started = "started";
constexpr auto FirstFrame = "first frame";
constexpr auto LoadingFrame = "loading frame";
constexpr auto LobbyFrame = "lobby frame";

constexpr auto Resident = "resident";                      // MiB
constexpr auto HiddenUse = "hidden";                       // per cent of a core
constexpr auto ScrollFrame = "scroll ";                    // and the number of tables; ms
constexpr auto CosmeticsScrollFrame = "cosmetics scroll "; // and the number of items in the grid; ms
constexpr auto FirstOpening = "first open "; // and the window's name; ms of the main thread's processor time
constexpr auto LaterOpening = "later open ";
constexpr auto FirstOpeningWall = "wall first open "; // the same span by the wall clock
constexpr auto LaterOpeningWall = "wall later open ";
constexpr auto HasPage = "has page ";

// The chat's, each the main thread's processor time in ms unless it says otherwise.
constexpr auto ChatPanels = "chat panels";           // friends' panels made and joined in bulk
constexpr auto ChatHistory = "chat history";         // a chat opened until it shows its many texts
constexpr auto ChatFewHistory = "chat few history";  // the same with a few
constexpr auto ChatScrollFrame = "chat scroll ";     // and the number of texts
constexpr auto ChatMessageMemory = "chat memory";    // KiB resident for each further text held
constexpr auto ChatPushes = "chat pushes";           // a burst of pushes into the open chat
constexpr auto ChatReopenedMemory = "chat reopened"; // resident after the last closing, against the first

// Not figures but wishes: which channel the stand-in should fill, and with how many texts or pushes.
constexpr auto ChatChannel = "chat channel";
constexpr auto ChatHistoryWanted = "chat history wanted";
constexpr auto ChatPushesWanted = "chat pushes wanted";

// The people window's, each the main thread's processor time in ms unless it says otherwise.
constexpr auto FriendsFirstOpening = "friends first open"; // the people window with many friends
constexpr auto FriendsLaterOpening = "friends later open";
constexpr auto FriendsStatus = "friends status";       // a status reply for them all, reordering included
constexpr auto FriendsScrollFrame = "friends scroll "; // and the number of friends
constexpr auto FriendsResident = "friends resident";   // MiB, once the window has closed again
constexpr auto FriendsWanted = "friends wanted";       // not a figure but a wish: so many friends

// The feed's: a line pushed into its window while it shows as many as it keeps, the main thread's time in ms.
constexpr auto FeedPush = "feed push";
constexpr auto FeedPushesWanted = "feed pushes wanted"; // not a figure but a wish: so many lines pushed

// The groups', each the main thread's processor time in ms unless it says otherwise.
constexpr auto GroupsFirstOpening = "groups first open";  // the groups tab with many groups, until their rows show
constexpr auto GroupsLaterOpening = "groups later open";  // the same once the rows are made, until the reply is in
constexpr auto GroupsRefresh = "groups refresh";          // the same groups asked for again with the tab shown
constexpr auto GroupsRefreshRows = "groups refresh rows"; // how many rows that refresh made
constexpr auto GroupRoomsUse = "group rooms";             // per cent of a core, the games tab open between replies
constexpr auto GroupChatTabUse = "group chat tab";        // the same on the page's chat tab
constexpr auto GroupsWanted = "groups wanted"; // not a figure but a wish: many groups and rooms (1), or the usual (0)

// Per cent of a core, the window hidden while the live chat has a text each second.
constexpr auto HiddenLiveChatUse = "hidden live chat";
constexpr auto LiveChatTextsWanted = "live chat texts wanted"; // not a figure but a wish: one each second

// The shop's and the events' start: resident MiB once each of their windows has been opened and closed, and the main
// thread's processor time in ms for the frames of a spin of the wheel of fortune, the median one and the slowest.
constexpr auto ShopAndEventsResident = "shop and events resident";
constexpr auto WheelSpinFrame = "wheel spin frame";
constexpr auto WheelSpinSlowestFrame = "wheel spin slowest frame";

// The time in ms from a reply's last bytes being read off the socket, on the network thread, to its request's callback
// on the main thread: a hub's and a chat server's.
constexpr auto HubReply = "hub reply";
constexpr auto ChatReply = "chat reply";

// Resident MiB after 20 rounds of opening and closing every window, less that after the first round.
constexpr auto WindowsReopenedGrowth = "windows reopened growth";

// The games' start: resident MiB after the 20th game and after the last, the growth between, and the wall-clock time in
// seconds that each game after the 20th took with its reconnect and its chat.
constexpr auto GamesResidentFirst = "games resident first";
constexpr auto GamesResidentLast = "games resident last";
constexpr auto GamesGrowth = "games growth";
constexpr auto GameSeconds = "game seconds";
// Not figures but wishes: a bot in the room where the player, by id, last sat down; and the hub's connections cut.
constexpr auto BotWanted = "bot wanted";
constexpr auto HubDropWanted = "hub drop wanted";

// Not a figure but a wish: that the stand-in list so many open tables.
constexpr auto TablesWanted = "tables wanted";

// The main thread's processor time in ms for each frame of a flick through the leaderboard window's weekly board, and
// the number of its rows.
constexpr auto BoardScrollFrame = "board scroll ";
constexpr auto BoardRowsWanted
    = "board rows wanted"; // not a figure but a wish: boards of so many rows, or the usual (0)

// The tutorial's: a step changed over a chat, the main thread's processor time in ms from the call to the end of its
// first frame and for each frame of its moves after; and the process's share of a core, in per cent, hidden while a
// step waits.
constexpr auto TutorialStep = "tutorial step";
constexpr auto TutorialStepFrame = "tutorial step frame";
constexpr auto TutorialHiddenUse = "tutorial hidden";
} // namespace sample

constexpr int FewTables = 20;
constexpr int FewBoardRows = 20;
constexpr int ManyBoardRows = 1000;
constexpr int ManyTables = 1000;
constexpr int FewCosmetics = 20;
constexpr int ManyCosmetics = 500;
constexpr int FewChatTexts = 20;
constexpr int ManyChatTexts = 10'000;
constexpr int PushesIntoChat = 100;
constexpr int FewFriends = 20;
constexpr int ManyFriends = 1000;
constexpr int ManyPublicGroups = 10;
constexpr int ManyPrivateGroups = 200;
constexpr int ManyGroupRooms = 200;

inline Milliseconds ReadClock(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

inline void Report(const QByteArray& name, double value)
{
    dprintf(STDOUT_FILENO, "%s\t%f\n", name.constData(), value);
}

} // namespace bench
