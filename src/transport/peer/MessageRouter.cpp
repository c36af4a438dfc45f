/*
 * Matches incoming messages with the requests and subscriptions that wait for them. AddRequest
 * stores a handler under a new number, Route splits replies from pushes by the sign of the frame's
 * identifier, and a reply uses up its entry while subscriptions stay. Handlers run inside Route,
 * so they must not change this router's tables while they run.
 */
#include "transport/peer/MessageRouter.h"

#include "codec/Codec.h"
#include "transport/peer/Framing.h"

namespace Sorvex::Networking {
namespace {

using Kestra::Common::BaseErrorMessage;

Record<BaseErrorMessage> AsError(const Union<Message>& message)
{
    const wire::Type* type = Message::WireType().registry().FindClass(message.Class());
    // Matches BaseErrorMessage itself and the types that name it directly as the one they are a
    // case of.
    if (type && (type == &BaseErrorMessage::WireType() || type->caseOf == &BaseErrorMessage::WireType))
        return static_cast<const BaseErrorMessage&>(*message);
    return nullptr;
}

} // namespace

std::int32_t MessageRouter::AddRequest(std::type_index replyClass, ReplyHandler handler)
{
    m_RequestQueue.emplace(m_NextRequestID, WaitingRequest{replyClass, std::move(handler)});
    return m_NextRequestID++;
}

void MessageRouter::Subscribe(std::type_index pushClass, const void* subscriber, EventHandler handler)
{
    m_EventHandlers.push_back({pushClass, subscriber, std::move(handler)});
}

void MessageRouter::Unsubscribe(std::type_index pushClass, const void* subscriber)
{
    std::erase_if(m_EventHandlers, [&](const Subscription& subscription) {
        return subscription.pushClass == pushClass && subscription.subscriber == subscriber;
    });
}

// Frame -7 answers request 7. Frame -2147483648 becomes 2147483648, which no request has, and is
// dropped; 0 counts as a push.
void MessageRouter::Route(std::int32_t frameId, const Union<Message>& message)
{
    // The lowest identifier has no negation in 32 bits.
    if (frameId < 0)
        HandleReply(-std::int64_t{frameId}, message);
    else
        HandleEvent(message);
}

void MessageRouter::HandleReply(std::int64_t requestId, const Union<Message>& message)
{
    const auto found = m_RequestQueue.find(requestId);
    if (found == m_RequestQueue.end())
        return;

    const auto& [replyClass, handler] = found->second;
    // Errors are tested first, since their class is seldom the expected one. An empty message
    // reaches the handler as two nulls.
    if (const Record<BaseErrorMessage> error = AsError(message))
        handler(error, nullptr);
    else if (!message || message.Class() == replyClass)
        handler(nullptr, message);
    else
        throw ProtocolViolation("Reply of the wrong type: " + wire::CaseName(message).toStdString());
    // Erased last, because handler is a reference into this entry.
    m_RequestQueue.erase(found);
}

void MessageRouter::HandleEvent(const Union<Message>& message) const
{
    for (const Subscription& subscription : m_EventHandlers) {
        if (subscription.pushClass == message.Class())
            subscription.handler(message);
    }
}

} // namespace Sorvex::Networking
