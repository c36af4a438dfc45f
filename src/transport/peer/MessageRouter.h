#pragma once

#include "transport/peer/IPeer.h"

#include <unordered_map>
#include <vector>

namespace Sorvex::Networking {

// Numbers a connection's requests, and finds who waits for each message that arrives.
class MessageRouter {
public:
    // Gives the request's identifier.
    std::int32_t AddRequest(std::type_index replyClass, ReplyHandler handler);

    void Subscribe(std::type_index pushClass, const void* subscriber, EventHandler handler);
    void Unsubscribe(std::type_index pushClass, const void* subscriber);

    // A reply carries its request's identifier negated, and anything else is a push. What nobody waits for is dropped.
    // Throws ProtocolViolation for a reply of the wrong class.
    void Route(std::int32_t frameId, const Union<Message>& message);

private:
    struct WaitingRequest {
        std::type_index replyClass;
        ReplyHandler handler;
    };

    struct Subscription {
        std::type_index pushClass;
        const void* subscriber;
        EventHandler handler;
    };

    void HandleReply(std::int64_t requestId, const Union<Message>& message);
    void HandleEvent(const Union<Message>& message) const;

    std::vector<Subscription> m_EventHandlers;
    std::int32_t m_NextRequestID = 1;
    std::unordered_map<std::int64_t, WaitingRequest> m_RequestQueue;
};

} // namespace Sorvex::Networking
