#pragma once

#include "standin/net/FramedSocket.h"

#include <functional>

namespace standin {

// One connection as its server sees it. It is deleted after it closes: keep a QPointer, or the account's ID.
class Client final : public FramedSocket {
public:
    using Receiver = std::function<void(Client&, qint32 id, const Union<Message>& request)>;

    Client(QTcpSocket* socket, Receiver receiver);

    void Push(const Union<Message>& message);

    // What is pushed while the reply is being made follows the reply.
    void Reply(qint32 requestId, const std::function<Union<Message>()>& makeReply);

    int accountId = 0;     // 0 until the client has said who it is
    QString deviceId;      // the device that it authenticated as; a credential, never logged
    bool signedIn = false; // registered and logged in to the framework
    int unanswered = 0;    // requests received and not yet answered
    bool struck = false;   // a fault has nulled or hollowed a reply to it

    // Told of every push that leaves, its server's included.
    std::function<void(const Union<Message>&)> onPush;

private:
    void OnFrame(qint32 id, const Union<Message>& message) override { m_receiver(*this, id, message); }

    Receiver m_receiver;
    std::optional<QByteArray> m_afterReply;
};

} // namespace standin
