#pragma once

// The parts of a tour of the running app. Each starts and ends in the lobby, and reports its own samples.

#include "engine/Routine.h"
#include "messages/hub/GameCatalogue.h"

#include <QByteArray>

class QQuickItem;

namespace bench {

Routine StayHidden();
Routine StayHiddenWithLiveChat();
Routine ScrollTables();
// A cosmetics grid of many items and of few, flicked through as the tables are.
Routine ScrollCosmetics();
Routine ScrollBoards();
Routine TourChat();
Routine TourFriends();
Routine TourFeed();
Routine TourGroups();
// After the chat's part, whose friends' panels it opens.
Routine TourTutorial();

// Asks the stand-in for so many friends, and the friends model for the list again, until it holds them.
Routine HaveFriends(int count);

// The list of texts in the chat window of a channel, while it has one; and whether it shows at least so many texts.
QQuickItem* ChatMessageList(int channel);
bool ShowsChatTexts(int channel, int texts);

// The whole process's share of a core while the window stays hidden for a while, with both servers connected.
Routine TimeHidden(QByteArray sample);

// A flick of so many frames down a list from a place, reported as the main thread's processor time for each frame.
Routine TimeFlick(QQuickItem& list, qreal start, qreal step, int frames, QByteArray sample);

// Now, without the pause in which Qt gathers more changes.
void DrawFrame();

// The own profile window with many achievements and games, its reply handled within the opening.
Routine OpenOwnProfile();

// The page game with its first collection of cosmetics grown to so many items, which reuse its pictures.
Record<nimbo::GameConfigs::GameConfig> GameWithCosmetics(int items);

// Every window that the main scene has. Those that start the browser are kept for last.
Routine OpenWindows();
Routine OpenWindowsWithPages();
// The windows that open only over another: a friend chat's, the own profile's pages and its achievement's, and a
// group page's. After the groups' part, which has the groups listed.
Routine OpenInnerWindows();

// Every window of OpenWindows, the dig map and its collection, opened and closed 20 times over: resident memory after
// the first round and after the last.
Routine ReopenWindows();

// Requests of the hub and of the chat server, one at a time, each reply timed from its socket to its callback.
Routine TimeReplies();

// The windows of the shop and the events, each opened once, and then a spin of the wheel of fortune.
Routine TourShopAndEvents();

// 200 quick matches of the quiz, each resigned once it has begun and followed by a reconnect of the hub and a friend's
// chat opened and closed: resident memory after the 20th and after the last.
Routine PlayGames();

} // namespace bench
