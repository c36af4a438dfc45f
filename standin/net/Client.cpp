/*
 * Frames pushes and replies for one connection, holding back what is pushed while a reply is being
 * made.
 */
#include "standin/net/Client.h"

namespace standin {

Client::Client(QTcpSocket* socket, Receiver receiver)
    : FramedSocket(socket)
    , m_receiver(std::move(receiver))
{
}

void Client::Push(const Union<Message>& message)
{
    if (onPush)
        onPush(message);
    if (m_afterReply)
        *m_afterReply += Frame(0, message);
    else
        SendRaw(Frame(0, message));
}

void Client::Reply(qint32 requestId, const std::function<Union<Message>()>& makeReply)
{
    m_afterReply.emplace();
    // A reply carries its request's ID negated, so request 7 is answered as -7, while pushes carry
    // 0.
    const QByteArray reply = Frame(-requestId, makeReply());
    SendRaw(reply + *std::exchange(m_afterReply, std::nullopt));
}

} // namespace standin
