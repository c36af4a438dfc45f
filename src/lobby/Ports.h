#pragma once

// What the lobby and the running game need of the layers above them.

#include "codec/Values.h"
#include "engine/Clock.h"
#include "engine/Port.h"
#include "transport/hub/HubTypes.h"

#include <QColor>

class EventRow;
class SceneObject;
class ViewObject;

namespace common::nimbo {
struct GiftEventInfo;
struct InGameChatColors;
struct LeagueInfo;
struct MarathonInfo;
struct ZurEventInfo;
} // namespace common::nimbo

// Why a game's invitation is withdrawn from a chat. The chat server is told these numbers.
enum class GameMessageRemovalReason { Closed = 0, NoMatch = 4, LoadingFailedOrCanceled = 7, MatchMade = 8 };

namespace lobby {

struct GameChatSetup {
    // These two name the game's own channel.
    int roomId = 0;
    QString gameNameEn;
    // Joined in its place, when the chat that the game was started from goes on beside the game.
    std::optional<int> continuedChannelId;
    Record<nimbo::InGameChatColors> colors;
};

// What the competitions show in the lobby. A row is made under `column` and filled.
class EventScreens {
public:
    virtual ~EventScreens() = default;

    virtual EventRow* CreateLeagueRow(SceneObject& /*column*/, const Record<nimbo::LeagueInfo>&) { return nullptr; }
    virtual EventRow* CreateMarathonRow(SceneObject& /*column*/, const Record<nimbo::MarathonInfo>&) { return nullptr; }
    virtual EventRow* CreateGiftEventRow(SceneObject& /*column*/, const Record<nimbo::GiftEventInfo>&)
    {
        return nullptr;
    }
    virtual EventRow* CreateZurEventRow(SceneObject& /*column*/, const Record<nimbo::ZurEventInfo>&) { return nullptr; }
    virtual void ShowMarathonWin() {}
};

// The bar that stands on the footer under the games.
class LiveChat {
public:
    virtual ~LiveChat() = default;

    // An embedded view, which the lobby deactivates to hide it.
    virtual ViewObject* Bar() { return nullptr; }
    virtual void Show() {}
};

inline Port<EventScreens> eventScreens;
inline Port<LiveChat> liveChat;

class GameChat {
public:
    virtual ~GameChat() = default;

    // Makes the running game's chat panel under `game`, which it ends with, and joins its channel. The result is the
    // embedded view that goes below the game. Without one, the game takes the room.
    virtual ViewObject* CreatePanel(SceneObject& /*game*/, const GameChatSetup&) { return nullptr; }
    // These two are for that panel.
    virtual void SetBackColor(const QColor&) {}
    virtual void ReSetNormalizedPosition() {}

    // Withdraws a room's invitation. The channel is -1 for a game that was not started from a chat.
    virtual void RemoveGameMessage(int /*channelId*/, int /*roomId*/, bool /*tellServer*/, GameMessageRemovalReason) {}
};

class LevelCheck {
public:
    virtual ~LevelCheck() = default;

    // After a game. True promises a call of UI_InGamePanel::ShowRatePopupIfNeeded once the check is out of the way.
    virtual bool CheckIfLevelUpedAfterGame(nimbo::MatchMakingSource, Seconds /*boxDelay*/) { return false; }
    virtual void CheckIfLevelUped(Seconds /*boxDelay*/) {}
};

inline Port<GameChat> gameChat;
inline Port<LevelCheck> levelCheck;

} // namespace lobby
