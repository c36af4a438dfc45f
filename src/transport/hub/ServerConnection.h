#pragma once

#include "transport/hub/HubTypes.h"
#include "transport/peer/ServerProxy.h"

namespace Tellmark::Quillon::Network {

// One connection to the hub: its pushes, and the requests that open and keep a session. The screens' requests are in
// HubRequests. A new one is made for every attempt to connect.
class ServerConnection final : public ServerProxy {
public:
    ServerConnection(QString host, std::uint16_t port);

    Event<nimbo::FindMatchUpdate> OnMatchUpdate;
    Event<nimbo::FriendshipStatusChanged> OnFriendshipStatusChanged;
    Event<nimbo::GroupStatusChangedPublicEvent> OnGroupStatusChangedPublic;
    Event<nimbo::GroupStatusChangedPersonalEvent> OnGroupStatusChangedPersonal;
    Event<nimbo::InvitationRewardAdded> OnInvitationRewardAdded;
    Event<nimbo::ForceLogout> OnForceLogout;
    Event<nimbo::NewSupportMessage> OnNewSupportMessage;
    Event<nimbo::MatchmakingUpdate> OnMatchmakingUpdate;
    Event<nimbo::NewAchievementUnlocked> OnNewAchievementUnlocked;
    Event<nimbo::DailyMissionUpdated> OnDailyMissionUpdated;
    Event<nimbo::SocialFeedEventHappened> OnSocialFeedEventHappened;

    // A null reply to these three is a failure.
    void RegisterUser(Callback<std::int64_t, Text> onSucceeded, const Callback<>& onFailed);
    void VersionCheck(Reply<nimbo::VersionCheckRes> onSucceeded, const Callback<>& onFailed);
    void GetGameConfigs(Reply<nimbo::GetGameConfigsRes> onSucceeded, const Callback<>& onFailed);

    // A null reply to the rest is handed on.
    void LoginUser(std::int64_t userId, const Text& authenticationKey, Reply<Kestra::Common::LoginRes> onSucceeded,
                   const Callback<>& onFailed);
    void AuthenticateUser(const Text& authHelper, Reply<nimbo::AuthenticateRes> onSucceeded,
                          const Callback<>& onFailed);
    void SendPingServer(Reply<nimbo::PingRes> reply);
    void SendRecoverAccount(const Record<nimbo::LongerUserInfo>& userInfo, const Text& deviceId,
                            Reply<nimbo::RecoverUserDataRes> reply);

    // Sends a request whose failure is only logged.
    template <class Res>
    void Send(const Union<Message>& request, Reply<Res> reply)
    {
        Request(request, std::move(reply), ErrorCallback(this, OnFailed));
    }

    static void OnFailed(const Kestra::Common::BaseErrorMessage& error);
};

} // namespace Tellmark::Quillon::Network

using Tellmark::Quillon::Network::ServerConnection;
