/*
 * Opens and keeps a session with the hub, and turns its pushes into events. The constructor
 * subscribes the events, so they are ready before a caller has the connection in hand. Requests
 * then leave in three ways: RequestValue where a null reply is a failure, Request where it is
 * handed on, and Send where a failure needs no more than a log line.
 */
#include "transport/hub/ServerConnection.h"

#include "codec/Enum.h"
#include "engine/Log.h"
#include "messages/hub/Account.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Missions.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Rooms.h"
#include "messages/hub/Session.h"
#include "messages/hub/SocialFeed.h"
#include "messages/hub/Support.h"
#include "platform/Device.h"
#include "transport/hub/ApplicationInfo.h"

using namespace nimbo;

namespace Tellmark::Quillon::Network {
namespace {

// The two enums are matched by name rather than cast, as their numbers need not agree.
constexpr Markets ToHubMarket(BuildSystem::MARKET market)
{
    switch (market) {
    case BuildSystem::MARKET::Bazaar:
        return Markets::Cafebazaar;
    case BuildSystem::MARKET::Myket:
        return Markets::Myket;
    // GooglePlay and iOS both end here, and so would a market added later without a case of its
    // own.
    default:
        return Markets::GooglePlay;
    }
}

} // namespace

ServerConnection::ServerConnection(QString host, std::uint16_t port)
    : ServerProxy(std::move(host), port)
{
    OnDisconnected.Subscribe(this, [] { Log::Info("Server Disconnected"); });

    // A new push needs a line here and a pair in HubPushes.cpp, or the screens do not hear it.
    Subscribe(OnMatchUpdate);
    Subscribe(OnFriendshipStatusChanged);
    Subscribe(OnGroupStatusChangedPublic);
    Subscribe(OnGroupStatusChangedPersonal);
    Subscribe(OnInvitationRewardAdded);
    Subscribe(OnForceLogout);
    Subscribe(OnNewSupportMessage);
    Subscribe(OnMatchmakingUpdate);
    Subscribe(OnNewAchievementUnlocked);
    Subscribe(OnDailyMissionUpdated);
    Subscribe(OnSocialFeedEventHappened);
}

void ServerConnection::RegisterUser(Callback<std::int64_t, Text> onSucceeded, const Callback<>& onFailed)
{
    Register(FrameworkVersion, std::move(onSucceeded), onFailed);
}

void ServerConnection::LoginUser(std::int64_t userId, const Text& authenticationKey,
                                 Reply<Kestra::Common::LoginRes> onSucceeded, const Callback<>& onFailed)
{
    // The framework's version goes along, as in RegisterUser; the app's own is told in
    // AuthenticateUser.
    Login(userId, authenticationKey, FrameworkVersion, std::move(onSucceeded), onFailed);
}

void ServerConnection::VersionCheck(Reply<VersionCheckRes> onSucceeded, const Callback<>& onFailed)
{
    // Every build checks its version against this one market.
    const VersionCheckReq request{.Market = Markets::Myket, .Version = ApplicationInfo::ProtocolVersion};
    RequestValue(request, std::move(onSucceeded), onFailed);
}

void ServerConnection::AuthenticateUser(const Text& authHelper, Reply<AuthenticateRes> onSucceeded,
                                        const Callback<>& onFailed)
{
    // Device::Instance must be set before this is called.
    const platform::Device& device = *platform::Device::Instance;
    // Unlike VersionCheck, this follows the build: MARKET::Myket becomes Markets::Myket. The
    // helper is appended to the identifier, so "abc" and "-2" give the device ID "abc-2".
    const AuthenticateReq request{
        .DeviceID = device.UniqueIdentifier() + authHelper,
        .Market = ToHubMarket(ApplicationInfo::market),
        .Version = ApplicationInfo::ProtocolVersion,
        .DeviceName = device.Name(),
        .DeviceModel = device.Model(),
        .OS = device.OperatingSystem(),
    };
    Request(request, std::move(onSucceeded), onFailed);
}

void ServerConnection::GetGameConfigs(Reply<GetGameConfigsRes> onSucceeded, const Callback<>& onFailed)
{
    RequestValue(GetGameConfigsReq{}, std::move(onSucceeded), onFailed);
}

void ServerConnection::SendPingServer(Reply<PingRes> reply)
{
    // There is no failure callback: an error ends in the log, so a caller has to notice a missing
    // reply itself.
    Send(PingReq{}, std::move(reply));
}

void ServerConnection::SendRecoverAccount(const Record<LongerUserInfo>& userInfo, const Text& deviceId,
                                          Reply<RecoverUserDataRes> reply)
{
    Send(RecoverUserDataReq{.UserInfo = userInfo, .DeviceID = deviceId}, std::move(reply));
}

void ServerConnection::OnFailed(const Kestra::Common::BaseErrorMessage& error)
{
    Log::Info("[ServerConnection] Failed: Error code : " + wire::EnumName(error.Code)
              + "| Error message : " + error.Message);
}

} // namespace Tellmark::Quillon::Network
