#pragma once

#include "engine/Event.h"
#include "transport/hub/HubTypes.h"

namespace Tellmark::Quillon::Network {
class ServerConnection;
}

// What the hub sends unasked, as a base of NetworkManager. The events outlive every connection, so a screen subscribes
// once and keeps hearing across reconnects.
class HubPushes {
public:
    static inline Event<nimbo::FindMatchUpdate> ServerFindMatchUpdate;
    static inline Event<nimbo::FriendshipStatusChanged> ServerFriendshipStatusChanged;
    static inline Event<nimbo::GroupStatusChangedPublicEvent> ServerGroupStatusChangedPublic;
    static inline Event<nimbo::GroupStatusChangedPersonalEvent> ServerGroupStatusChangedPersonal;
    static inline Event<nimbo::InvitationRewardAdded> ServerInvitationRewardAdded;
    static inline Event<nimbo::ForceLogout> ServerForceLogout;
    static inline Event<nimbo::NewSupportMessage> ServerNewSupportMessage;
    static inline Event<nimbo::MatchmakingUpdate> OnMatchmakingUpdate;
    static inline Event<nimbo::NewAchievementUnlocked> OnNewAchievementUnlocked;
    static inline Event<nimbo::DailyMissionUpdated> OnDailyMissionUpdated;
    static inline Event<nimbo::SocialFeedEventHappened> OnSocialFeedEventHappened;

protected:
    // Passes the connection's pushes on to the events above, until they are unhooked or the session ends.
    static void HookRelays(Tellmark::Quillon::Network::ServerConnection& connection, QObject* session);
    static void UnhookRelays(Tellmark::Quillon::Network::ServerConnection& connection, const QObject* session);
};
