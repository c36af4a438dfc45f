/*
 * Carries requests to the peer and brings its answers and connection changes back to the main
 * thread. SendRequest parks the caller's callbacks in m_waiting and gives the peer a handler that
 * holds only their place in the list. When the peer answers, that handler queues the outcome, and
 * Update later takes the entry out and runs one of its two callbacks.
 */
#include "transport/peer/ServerProxy.h"

#include "transport/peer/TcpPeer.h"

namespace Kestra {

using namespace Common;

constexpr auto ConnectTimeout = 5000ms;

ServerProxy::ServerProxy(QString host, std::uint16_t port, QString tlsServerNameSetting)
    : host(std::move(host))
    , port(port)
    , peer(std::make_unique<Sorvex::Networking::TcpPeer>(std::move(tlsServerNameSetting)))
{
    peer->OnConnect = [this] { QueueChange(true, OnConnected); };
    peer->OnConnectFailed = [this] { QueueChange(false, OnConnectionFailed); };
    peer->OnDisconnect = [this] { QueueChange(false, OnDisconnected); };
}

ServerProxy::~ServerProxy() = default;

void ServerProxy::Connect()
{
    peer->Connect(host, port, ConnectTimeout);
}

void ServerProxy::Disconnect()
{
    peer->Disconnect();
}

void ServerProxy::Request(const Union<Message>& args, const Callback<>& onSucceeded, ErrorCallback onFailed)
{
    // The reply's content is dropped, so success means no more than that no error came.
    Request(args, IgnoringArgument<Record<SuccessMessage>>(onSucceeded), std::move(onFailed));
}

void ServerProxy::Register(const Text& version, Callback<std::int64_t, Text> onSucceeded, const Callback<>& onFailed)
{
    RegisterArgs args;
    args.Version = version;
    args.Platform = Platform::Bazaar;
    const auto unpack = [onSucceeded = std::move(onSucceeded)](const Record<RegisterRes>& res) {
        onSucceeded(res->UserId, res->AuthKey);
    };
    // RequestValue turns a null reply into onFailed, so unpack can read res without a check.
    RequestValue<RegisterRes>(args, {this, unpack}, onFailed);
}

void ServerProxy::Login(std::int64_t userId, const Text& authKey, const Text& version, Reply<LoginRes> onSucceeded,
                        const Callback<>& onFailed)
{
    const SessionArgs session{
        .Version = version, .Platform = Platform::Bazaar, .ExtraInfo = ExtraInfo{}, .Language = Languages::FA};
    Request(LoginArgs{session, userId, authKey}, std::move(onSucceeded), onFailed);
}

void ServerProxy::SendRequest(const Union<Message>& args, std::type_index replyClass,
                              Callback<Union<Message>> onSucceeded, ErrorCallback onFailed)
{
    // The callbacks stay here, so that what they captured is never touched or destroyed on the network thread.
    const auto waiting = m_waiting.insert(m_waiting.end(), {std::move(onSucceeded), std::move(onFailed)});
    // A list iterator stays valid while other entries come and go, so replies may arrive in any
    // order.
    peer->Request(args, replyClass,
                  [this, waiting](const Record<BaseErrorMessage>& error, const Union<Message>& result) {
                      mainThreadCallbacks.Append([this, waiting, error, result] {
                          // Moved out and erased before the call, because the callback may destroy
                          // this proxy. Nothing of the proxy is touched afterwards.
                          const WaitingCallbacks callbacks = std::move(*waiting);
                          m_waiting.erase(waiting);
                          error ? callbacks.onFailed(*error) : callbacks.onSucceeded(result);
                      });
                  });
}

void ServerProxy::QueueChange(bool connected, const Event<>& event)
{
    // Set before the event is queued, so a handler of OnConnected can already find IsConnected
    // false if the connection dropped meanwhile.
    m_connected = connected;
    mainThreadCallbacks.Append([&event] { event.Raise(); });
}

} // namespace Kestra
