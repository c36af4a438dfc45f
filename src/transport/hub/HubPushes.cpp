/*
 * Links the pushes of one connection to the static events that screens hold on to. A single list
 * pairs them, and hooking and unhooking both walk it, so a pair added there is covered by both.
 * The subscriptions are made in the session's name.
 */
#include "transport/hub/HubPushes.h"

#include "transport/hub/ServerConnection.h"

namespace {

void ForEachRelay(ServerConnection& connection, auto visit)
{
    visit(connection.OnMatchUpdate, HubPushes::ServerFindMatchUpdate);
    visit(connection.OnFriendshipStatusChanged, HubPushes::ServerFriendshipStatusChanged);
    visit(connection.OnGroupStatusChangedPublic, HubPushes::ServerGroupStatusChangedPublic);
    visit(connection.OnGroupStatusChangedPersonal, HubPushes::ServerGroupStatusChangedPersonal);
    visit(connection.OnInvitationRewardAdded, HubPushes::ServerInvitationRewardAdded);
    visit(connection.OnForceLogout, HubPushes::ServerForceLogout);
    visit(connection.OnNewSupportMessage, HubPushes::ServerNewSupportMessage);
    visit(connection.OnMatchmakingUpdate, HubPushes::OnMatchmakingUpdate);
    visit(connection.OnNewAchievementUnlocked, HubPushes::OnNewAchievementUnlocked);
    visit(connection.OnDailyMissionUpdated, HubPushes::OnDailyMissionUpdated);
    visit(connection.OnSocialFeedEventHappened, HubPushes::OnSocialFeedEventHappened);
}

} // namespace

void HubPushes::HookRelays(ServerConnection& connection, QObject* session)
{
    ForEachRelay(connection, [session](auto& from, const auto& to) {
        // `to` is a static event, so the reference still holds when a push arrives long after this
        // call.
        from.Subscribe(session, [&to](const auto& pushed) { to.Raise(pushed); });
    });
}

void HubPushes::UnhookRelays(ServerConnection& connection, const QObject* session)
{
    // The session is the key here, as the lambdas themselves were not kept.
    ForEachRelay(connection, [session](auto& from, const auto&) { from.Unsubscribe(session); });
}
