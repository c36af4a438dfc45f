#pragma once

// What the session tells the layers above it, and the one thing that it needs of them.

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Port.h"
#include "transport/peer/Callback.h"
#include "transport/session/ServerAddress.h"

// Each group is listed in the order in which it is raised. A listener ends with its owner.
struct SessionEvents {
    // A connection is up, and not yet authenticated. For the running game.
    static inline Event<> ConnectionOpened;

    // A connection that was up has dropped; neither is raised for a failed attempt.
    static inline Event<> Interrupted;    // before the state Disconnected: show the loading overlay
    static inline Event<> ConnectionLost; // after it: for the running game

    // The hub has authenticated the player, at the start or after a reconnect.
    static inline Event<> Established;                  // ActiveUser is still the old one: hide the loading overlay
    static inline Event<QString, int> PlayerIdentified; // the segment and the player's ID, for analytics
    static inline Event<Seconds> LevelCheckDue;         // with the delay of the level-up box
    static inline Event<> PlayerRefreshed;              // the whole snapshot is in place: redraw the header

    // A configuration has arrived.
    static inline Event<ServerAddress> ChatAddressReceived;
    static inline Event<> AdvertsConfigured; // what a listener throws is logged
};

// The boxes in which the loading scene tells the player that the session cannot simply go on.
struct SessionPrompts {
    virtual ~SessionPrompts() = default;

    // An update that is not forced can be put off, which calls `later`.
    virtual void OfferUpdate(bool /*isForce*/, const QString& /*url*/, const Callback<>& /*later*/) {}
    virtual void AnnounceMaintenance(const QString& /*message*/) {}
};
inline Port<SessionPrompts> sessionPrompts;

namespace Scenes {

inline const QString Loading = QStringLiteral("Initialize");
inline const QString Main = QStringLiteral("MainScene");

} // namespace Scenes
