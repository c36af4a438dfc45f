/*
 * Serves WebSocket texts on a loopback port that the system picks. Each new socket goes from
 * m_listener to Greet, which turns it away or passes it to m_handshakes for the upgrade, and then
 * to Admit, which numbers it. It stays in m_sockets under that number until it disconnects.
 */
#include "standin/net/TextServer.h"

#include "platform/Failure.h"

#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace standin {

TextServer::TextServer()
    : m_handshakes(new QWebSocketServer({}, QWebSocketServer::NonSecureMode, this))
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        while (m_listener.hasPendingConnections())
            Greet(m_listener.nextPendingConnection());
    });
    connect(m_handshakes, &QWebSocketServer::newConnection, this, [this] {
        while (m_handshakes->hasPendingConnections())
            Admit(m_handshakes->nextPendingConnection());
    });
    if (!m_listener.listen(QHostAddress::LocalHost))
        throw platform::Failure("Cannot listen for WebSockets: " + m_listener.errorString());
}

TextServer::~TextServer()
{
    for (const auto& [connection, socket] : m_sockets) {
        // Without this, the deletion could run the disconnected handler, which erases from the map
        // under this loop.
        socket->disconnect(this);
        delete socket;
    }
}

QString TextServer::Url() const
{
    return QString("ws://127.0.0.1:%1").arg(m_listener.serverPort());
}

void TextServer::Send(int connection, const QString& text)
{
    if (const auto found = m_sockets.find(connection); found != m_sockets.end())
        found->second->sendTextMessage(text);
}

void TextServer::SendToAll(const QString& text)
{
    for (const auto& [connection, socket] : m_sockets)
        socket->sendTextMessage(text);
}

void TextServer::DropConnections()
{
    // Looped over as a copy, because abort can raise disconnected at once and so erase the entry
    // from m_sockets.
    for (const auto sockets = m_sockets; const auto& [connection, socket] : sockets)
        socket->abort();
}

void TextServer::Greet(QTcpSocket* socket)
{
    // Refused before the handshake, so the caller sees its connection drop and gets no HTTP
    // answer.
    if (refusesConnections) {
        ++refusedCount;
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    m_handshakes->handleConnection(socket);
}

void TextServer::Admit(QWebSocket* socket)
{
    const int connection = ++m_lastConnection;
    m_sockets[connection] = socket;
    connect(socket, &QWebSocket::textMessageReceived, this, [this, connection](const QString& text) {
        if (received)
            *received << text;
        TextArrived.Raise(connection, text);
    });
    connect(socket, &QWebSocket::disconnected, this, [this, connection, socket] {
        // Erased before Closed is raised, so whoever hears it finds the count already lower, and a
        // Send to this number does nothing.
        m_sockets.erase(connection);
        socket->deleteLater();
        Closed.Raise(connection);
    });
}

} // namespace standin
