// How the session finds the hub: it asks the discovery endpoints in turn, and falls back on the last address that
// worked.

#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "transport/hub/ApplicationInfo.h"
#include "transport/hub/ServerConnection.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

constexpr Seconds AppServerLimit = 5s;
constexpr std::uint16_t DefaultPort = 2020;
constexpr auto SAVED_SERVER_IP_FILE_NAME = "ssifn";
constexpr auto SAVED_SERVER_PORT_FILE_NAME = "sspfn";

struct ServerStateHelper {
    List<Text> IP;
    int Timeout{}; // seconds that each address gets to authenticate
    int UnderMaintenance{};
    Text Message;

    JSON_FIELDS(ServerStateHelper, IP, Timeout, UnderMaintenance, Message)
};

// A body that cannot be read says nothing, and so names no address.
ServerStateHelper ReadServerState(const QByteArray& body)
{
    try {
        return wire::FromJson<ServerStateHelper>(QString::fromUtf8(body));
    } catch (const wire::Error&) {
        return {};
    }
}

// Discovery is told this market whatever the build is for.
QString Query()
{
    return QString("?version=%1&market=Myket&deviceId=%2")
        .arg(ApplicationInfo::ProtocolVersion)
        .arg(platform::Device::Instance->UniqueIdentifier());
}

} // namespace

Routine NetworkManager::TryToGetServerIp()
{
    AppServers = platform::Settings::Instance->GetStringList("AppServers");
    SERVER_ADDRESS = DataPersistanceUtility::LoadDataFromPreferences<Text>(SAVED_SERVER_IP_FILE_NAME);
    SERVER_PORT = DataPersistanceUtility::LoadDataFromPreferences<std::uint16_t>(SAVED_SERVER_PORT_FILE_NAME);
    if (SERVER_ADDRESS.isEmpty())
        SERVER_ADDRESS = platform::Settings::Instance->GetString("DefaultServerAddress");
    if (SERVER_PORT == 0)
        SERVER_PORT = DefaultPort;

    if (!AppServers.isEmpty())
        SendGetIpRequest();
    co_await Wait(AppServerLimit * AppServers.size());
    if (!isUnderMaintenance)
        CheckAndSendTryConnect();
}

void NetworkManager::SendGetIpRequest()
{
    const int asked = currentAppServerIndex;
    LogAppServer(AppServers[asked]);
    m_appServerLimit = StartRoutine(this, WaitAndTryNextAppServer());

    const auto onAnswer = [this, asked](const platform::HttpResponse& response) {
        if (asked != currentAppServerIndex)
            return;
        m_appServerLimit.Cancel();
        if (!response.Succeeded() || !FollowDiscoveryReply(response.body)) {
            LogAppServer("FAIL");
            TryNextAppServer();
        }
    };
    platform::Http::Instance->Get(QUrl(AppServers[asked] + Query()), this, onAnswer);
}

Routine NetworkManager::WaitAndTryNextAppServer()
{
    co_await Wait(AppServerLimit);
    Log::Info(">> >> >> >> >> WaitAndTryNextAppServer");
    TryNextAppServer();
}

void NetworkManager::TryNextAppServer()
{
    if (++currentAppServerIndex < AppServers.size())
        SendGetIpRequest();
    else
        CheckAndSendTryConnect();
}

// False when the reply is of no use. Maintenance is news even without an address.
bool NetworkManager::FollowDiscoveryReply(const QByteArray& body)
{
    const ServerStateHelper state = ReadServerState(body);
    isUnderMaintenance = state.UnderMaintenance == 1;
    for (const Text& entry : state.IP) {
        if (const auto address = ServerAddress::Parse(entry))
            IPs.push_back(*address);
    }
    if (!isUnderMaintenance && IPs.empty())
        return false;

    LogAppServer("SUCCESS");
    if (!IPs.empty())
        UseAddress(0);
    if (isUnderMaintenance) {
        sessionPrompts->AnnounceMaintenance(state.Message);
        return true;
    }
    CheckAndSendTryConnect();
    StartRoutine(this, WaitForAuthenticationRes(Seconds(state.Timeout)));
    return true;
}

void NetworkManager::LogAppServer(const QString& text) const
{
    Log::Info(QString(">> >> >> >> >> currentAppServerIndex:%1 >").arg(currentAppServerIndex) + text);
}

void NetworkManager::UseAddress(std::size_t index)
{
    SERVER_ADDRESS = IPs[index].host;
    SERVER_PORT = IPs[index].port;
    Log::Info(QString(">> >> IP INDEX:%1 SERVER_ADDRESS: >> %2>> >> >> >> SERVER_PORT: >> %3")
                  .arg(QString::number(index), SERVER_ADDRESS, QString::number(SERVER_PORT)));
}

// Gives each address its time to authenticate. When none does, the session stays with the last.
Routine NetworkManager::WaitForAuthenticationRes(Seconds timeout)
{
    co_await Wait(timeout);
    for (std::size_t next = 1; !AuthenticationSucceed && next < IPs.size(); ++next) {
        // Leaving an address is no drop: with the listeners gone first, its close starts no reconnect.
        RemoveServerListeners();
        _connection->Disconnect();
        UseAddress(next);
        TryConnect();
        co_await Wait(timeout);
    }
    if (AuthenticationSucceed) {
        DataPersistanceUtility::SaveDataToPreferences(SERVER_ADDRESS, SAVED_SERVER_IP_FILE_NAME);
        DataPersistanceUtility::SaveDataToPreferences(SERVER_PORT, SAVED_SERVER_PORT_FILE_NAME);
    }
}

void NetworkManager::CheckAndSendTryConnect()
{
    if (!std::exchange(tryConnectIsSent, true))
        TryConnect();
}
