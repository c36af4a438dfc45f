#pragma once

#include "engine/Event.h"
#include "messages/framework/SignIn.h"
#include "transport/peer/Callback.h"
#include "transport/peer/IPeer.h"
#include "transport/peer/MainThreadQueue.h"

#include <atomic>
#include <list>

namespace Kestra {

// The base of the hub and chat connections, and the one place where the network thread meets the main thread: every
// connection event, reply and push waits in one queue, in arrival order, until Update runs it.
//
// Destroying a proxy closes its connection silently and drops its queue. Its own callbacks may do that.
class ServerProxy : public QObject {
public:
    ~ServerProxy() override;

    Event<> OnConnected;
    Event<> OnConnectionFailed;
    Event<> OnDisconnected;

    // May be called again after OnConnectionFailed. After OnDisconnected, make a new proxy.
    void Connect();
    void Disconnect();

    // Changes as soon as the connection does, ahead of the events.
    bool IsConnected() const { return m_connected; }

    // Has Update called whenever something is queued, for as long as the owner lives. Call it once, on a new proxy.
    void DrainFor(Owner owner) { mainThreadCallbacks.RunFor(std::move(owner)); }
    void Update() { mainThreadCallbacks.Run(); }

protected:
    using ErrorCallback = Callback<Common::BaseErrorMessage>;

    // In TLS, the server's certificate is checked against the name in the setting `tlsServerNameSetting`.
    ServerProxy(QString host, std::uint16_t port, QString tlsServerNameSetting = QStringLiteral("TlsServerName"));

    // Neither callback comes for a request that is made while the connection is down, or is lost with it.
    template <class Res>
    void Request(const Union<Message>& args, Reply<Res> onSucceeded, ErrorCallback onFailed)
    {
        const auto narrow = [call = std::move(onSucceeded.call)](const Union<Message>& result) {
            if (call)
                call(result.AsRecord<Res>());
        };
        SendRequest(args, typeid(Res), {onSucceeded.owner, narrow}, std::move(onFailed));
    }

    template <class Res>
    void Request(const Union<Message>& args, Reply<Res> onSucceeded, const Callback<>& onFailed)
    {
        Request(args, std::move(onSucceeded), IgnoringArgument<Common::BaseErrorMessage>(onFailed));
    }

    // For a request that only succeeds or fails.
    void Request(const Union<Message>& args, const Callback<>& onSucceeded, ErrorCallback onFailed);

    // For a request whose reply is of no use when it is null, which then counts as a failure.
    template <class Res>
    void RequestValue(const Union<Message>& args, Reply<Res> onSucceeded, const Callback<>& onFailed)
    {
        const auto sort = [onSucceeded, onFailed](const Record<Res>& res) { res ? onSucceeded(res) : onFailed(); };
        Request<Res>(args, {this, sort}, onFailed);
    }

    // Raises the event, which must be a member of this connection, for each push of its class.
    template <class T>
    void Subscribe(Event<T>& event)
    {
        peer->Subscribe(typeid(T), &event, [this, &event](const Union<Message>& pushed) {
            mainThreadCallbacks.Append([&event, pushed] { event.Raise(*pushed.As<T>()); });
        });
    }

    template <class T>
    void Unsubscribe(Event<T>& event)
    {
        peer->Unsubscribe(typeid(T), &event);
    }

    // The server framework's sign-in. Registering gives a user identifier and its key.
    static inline const Text FrameworkVersion = QStringLiteral("1.0.0");
    void Register(const Text& version, Callback<std::int64_t, Text> onSucceeded, const Callback<>& onFailed);
    void Login(std::int64_t userId, const Text& authKey, const Text& version, Reply<Common::LoginRes> onSucceeded,
               const Callback<>& onFailed);

private:
    struct WaitingCallbacks {
        Callback<Union<Message>> onSucceeded;
        ErrorCallback onFailed;
    };

    template <class T>
    static Callback<T> IgnoringArgument(const Callback<>& callback)
    {
        return {callback.owner, [callback](const T&) { callback(); }};
    }

    void SendRequest(const Union<Message>& args, std::type_index replyClass, Callback<Union<Message>> onSucceeded,
                     ErrorCallback onFailed);
    void QueueChange(bool connected, const Event<>& event);

    QString host;
    std::uint16_t port;
    std::atomic<bool> m_connected = false;
    std::list<WaitingCallbacks> m_waiting;
    MainThreadQueue mainThreadCallbacks;
    std::unique_ptr<Sorvex::Networking::IPeer> peer; // last, so that it falls silent before the rest is gone
};

} // namespace Kestra

using Kestra::ServerProxy;
