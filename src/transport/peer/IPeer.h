#pragma once

#include "messages/framework/Errors.h"

#include <chrono>
#include <functional>
#include <typeindex>

namespace Sorvex::Networking {

using ReplyHandler
    = std::function<void(const Record<Kestra::Common::BaseErrorMessage>& error, const Union<Message>& result)>;
using EventHandler = std::function<void(const Union<Message>& pushed)>;

// One connection to a server. It is used from the main thread, and calls every handler on a thread of its own. None is
// called once the peer has been destroyed.
class IPeer {
public:
    virtual ~IPeer() = default;

    // Set all three before anything else is called.
    std::function<void()> OnConnect;
    std::function<void()> OnConnectFailed;
    std::function<void()> OnDisconnect;

    // Returns at once. It may be called again after a failed attempt, but a closed peer stays closed.
    virtual void Connect(const QString& host, std::uint16_t port, std::chrono::milliseconds connectionTimeout) = 0;

    // Each call has raised OnDisconnect by the time it returns.
    virtual void Disconnect() = 0;

    // The handler is called once with the reply, or never when the connection is down or is lost first. A reply of
    // another class than the one expected closes the connection.
    virtual void Request(const Union<Message>& args, std::type_index replyClass, ReplyHandler handler) = 0;

    // For pushes of exactly this class. The subscriber only tells one handler from another.
    virtual void Subscribe(std::type_index pushClass, const void* subscriber, EventHandler handler) = 0;
    virtual void Unsubscribe(std::type_index pushClass, const void* subscriber) = 0;
};

} // namespace Sorvex::Networking
