#pragma once

#include "engine/Event.h"

#include <QStringList>
#include <QTcpServer>

#include <map>

class QWebSocket;
class QWebSocketServer;

namespace standin {

// A loopback WebSocket server of texts. Its connections go by numbers, which are never used again and never 0.
class TextServer : public QObject {
public:
    // Throws platform::Failure when it cannot listen.
    TextServer();
    ~TextServer() override;

    QString Url() const;

    // Does nothing for a connection that has closed.
    void Send(int connection, const QString& text);

    Event<int, QString> TextArrived;
    Event<int> Closed;

    // What follows is for tests.

    int ConnectionCount() const { return static_cast<int>(m_sockets.size()); }
    void SendToAll(const QString& text);
    void DropConnections();

    bool refusesConnections = false;
    int refusedCount = 0;
    std::optional<QStringList> received; // kept once a test has set it

private:
    void Greet(QTcpSocket* socket);
    void Admit(QWebSocket* socket);

    QTcpServer m_listener;
    QWebSocketServer* m_handshakes;
    std::map<int, QWebSocket*> m_sockets;
    int m_lastConnection = 0;
};

} // namespace standin
