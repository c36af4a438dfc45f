#pragma once

#include "codec/Wire.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Players.h"
#include "messages/hub/Session.h"
#include "transport/Ports.h"
#include "transport/hub/HubPushes.h"
#include "transport/hub/HubRequests.h"

namespace Tellmark::Quillon::Network {

// The session with the hub: it finds the server, signs in, holds what the hub sent, and reconnects for ever.
// The loading scene makes it and it outlives that scene. A new one ends the one before, whose data goes with it.
class NetworkManager : public SceneObject, public HubRequests, public HubPushes {
public:
    // A clean start raises Connecting, Registering, Login, VersionChecking, AllGood, Authenticated, ConfigsReceived.
    WIRE_NESTED_ENUM(ServerStatusMessage, int, Disconnected, Connecting, Connected, Registering, Registered, Login,
                     LoggedIn, Authenticating, AuthenticationFailed, Authenticated, IsUnderMaintenance, AllGood,
                     VersionCheckFailed, NewerVersionAvailable, ForceUpdate, VersionChecking, ConfigsReceived)

    static inline NetworkManager* Instance = nullptr;

    static inline Event<ServerStatusMessage> ServerStatusUpdate;
    static inline Event<> OnChatBanEnded;
    static inline ServerStatusMessage CurrentServerState = ServerStatusMessage::Disconnected;

    // Null until they first arrive, and replaced at every reconnect: keep no reference into them.
    static inline Record<nimbo::LongerUserInfo> ActiveUser;
    static inline Record<nimbo::GetGameConfigsRes> Configs;
    static inline Records<nimbo::ShortUserInfo> invitedUsers;
    static inline Records<nimbo::LeagueInfo> Leagues;
    static inline Records<nimbo::MarathonInfo> Marathons;
    static inline Records<nimbo::GiftEventInfo> GiftEvens;
    static inline Records<nimbo::ZurEventInfo> ZurEvens;
    static inline QDateTime nextWatchAdTimeInFreeCoin;

    Records<nimbo::UserAchievement> InitialAchievements;
    Record<nimbo::Missions> InitialDailyMissions;
    // When that set arrived: its RemainTime counts from here.
    QDateTime InitialDailyMissionsArrival;
    Record<nimbo::PopUp> popUp;
    bool ProfileRedDot = false;

    // Follows the device's identifier in every DeviceID that signs a player in.
    Text authHelper = "";

    // True from an authentication until the connection is lost.
    static bool IsConnected() { return Instance && Instance->isConnected; }

    // Runs the action once: now when connected, otherwise in the frame after the next authentication.
    static void DoSomethingAfterConnected(Callback<> action);

    static void GetConfig(Reply<nimbo::GetGameConfigsRes> onSucceeded, const Callback<>& onFailed);
    static void PingServer(Reply<nimbo::PingRes> reply);

    static bool HasMoreWinRewardOfVip();
    static int GetWinVipBonusValue(int coin);
    static int GetPurchaseVipBonusValue(int coin);

    // Keeps ActiveUser on the device, for the hub to recover the account from.
    static void SavePlayerData();
    // Deletes every preference and quits. The next start is that of a new installation, but for its files.
    static void RestartGame();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    static void Report(ServerStatusMessage state);
    static Routine RunWhenConnected(Callback<> action);

    // Discovery.cpp
    Routine TryToGetServerIp();
    void SendGetIpRequest();
    Routine WaitAndTryNextAppServer();
    void TryNextAppServer();
    bool FollowDiscoveryReply(const QByteArray& body);
    void LogAppServer(const QString& text) const;
    void UseAddress(std::size_t index);
    Routine WaitForAuthenticationRes(Seconds timeout);
    void CheckAndSendTryConnect();

    // Reconnection.cpp
    void TryConnect();
    void AddServerListeners();
    void RemoveServerListeners();
    void Connection_OnDisconnected();
    void Connection_OnConnectionFailed();
    void ReconnectAfter(Seconds delay);
    Routine WaitAndTryConnect(Seconds delay);

    // Chain.cpp
    void Connection_OnConnected();
    void OnRegisterSucceed(std::int64_t userId, const Text& authenticationKey);
    void OnLoginSucceed();
    void OnVersionCheckSucceed(const Record<nimbo::VersionCheckRes>& res);
    void OnVersionCheckFailed();
    void ShowUpdateDialogBox(bool isForce, const Text& url);
    void Authenticate();
    void OnAuthenticationSucceed(const Record<nimbo::AuthenticateRes>& res);
    void OnAuthenticationFailed();
    void OnConfigsReceived(const Record<nimbo::GetGameConfigsRes>& res);
    void RestartChatBanCountdown();
    static Routine DecreaseChatBanDurationIE();
    Routine PingServerIE();
    Callback<> Logging(const QString& line);

    // Recovery.cpp
    void HandleSaveAndRecoverAccount(const nimbo::RecoveryInfo& recoveryInfo);
    void OnRecoverAccount(const Record<nimbo::RecoverUserDataRes>& res);

    QStringList AppServers;
    int currentAppServerIndex = 0;
    std::vector<ServerAddress> IPs;
    Text SERVER_ADDRESS;
    std::uint16_t SERVER_PORT = 0;
    bool isUnderMaintenance = false;
    bool tryConnectIsSent = false;
    bool AuthenticationSucceed = false;
    bool isConnected = false;
    Text recoveryInfoKey;

    JobHandle m_appServerLimit;
    JobHandle m_reconnect;
    JobHandle m_pings;
    JobHandle m_chatBan;
    QPointer<NetworkManager> m_predecessor = Instance;
    Publication<NetworkManager> m_publication{Instance, this};
};

} // namespace Tellmark::Quillon::Network

using Tellmark::Quillon::Network::NetworkManager;
