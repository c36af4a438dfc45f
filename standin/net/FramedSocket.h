#pragma once

#include "messages/framework/Message.h"

#include <QTcpSocket>

namespace standin {

// Either end of a hub or chat connection: a socket that carries frames. A bad frame ends the connection.
class FramedSocket : public QObject {
public:
    // Takes the socket over.
    explicit FramedSocket(QTcpSocket* socket);

    // A request's identifier is positive, its reply's is the negative of that, and a push has 0.
    static QByteArray Frame(qint32 id, const Union<Message>& message);

    void SendRaw(const QByteArray& bytes);
    bool IsOpen() const { return m_socket->state() == QAbstractSocket::ConnectedState; }
    void Close() { m_socket->disconnectFromHost(); }

protected:
    virtual void OnFrame(qint32 id, const Union<Message>& message) = 0;

    QTcpSocket& Socket() { return *m_socket; }

private:
    void ReadFrames();

    QTcpSocket* m_socket;
};

// The messages of one class among many, in their order.
template <class T>
std::vector<T> OfClass(const std::vector<Union<Message>>& messages)
{
    std::vector<T> found;
    for (const Union<Message>& message : messages) {
        if (const T* match = message.As<T>())
            found.push_back(*match);
    }
    return found;
}

} // namespace standin
