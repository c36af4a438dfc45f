/*
 * Keeps a web socket to the quiz server open and turns its texts into typed events. InitAndConnect
 * makes the socket and opens it; each close or failed attempt leads through Websocket_OnClose to a
 * delayed Connect, until CloseConnection lets the socket go. Incoming texts wait in m_received
 * until the next frame, when Websocket_OnMessage reads their kind and raises the matching event.
 * Outgoing messages all pass through Request, which drops them unless the socket is open.
 */
#include "games/zelkor/ZelkorWsConnection.h"

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "messages/games/ZelkorText.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Players.h"
#include "messages/hub/Resources.h"

#include <QWebSocket>

namespace {

// The wait is the same after every close; it does not grow with repeated failures.
constexpr auto ReconnectDelay = 500ms;

// The full message is parsed only once the kind matches, so a text is not read as a type it does
// not hold.
template <class T>
void RaiseIfOfKind(const Event<T>& event, const zelkor::MessageTypeHelper& kind, const QString& text)
{
    if (kind.Is<T>())
        event.Raise(wire::FromJson<T>(text));
}

} // namespace

void ZelkorWsConnection::InitAndConnect(const QString& serverAddress)
{
    m_address = serverAddress;
    // The socket is a child of this object and is deleted with it at the latest.
    websocket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    connect(websocket, &QWebSocket::connected, this, &ZelkorWsConnection::Websocket_OnOpen);
    connect(websocket, &QWebSocket::disconnected, this, &ZelkorWsConnection::Websocket_OnClose);
    connect(websocket, &QWebSocket::textMessageReceived, this, &ZelkorWsConnection::Enqueue);
    connect(websocket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray& bytes) { Enqueue(QString::fromUtf8(bytes)); });
    // No close follows a refused handshake, or an address that cannot be used.
    connect(websocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        // An error on an open connection is left to the disconnected signal.
        if (!m_isConnected)
            Websocket_OnClose();
    });
    Connect();
}

void ZelkorWsConnection::Connect()
{
    // Cancelling keeps a direct call from being followed by a second open from the waiting retry.
    // It also clears the way for the close of this new attempt, which Websocket_OnClose would
    // ignore while a retry is running.
    m_reconnect.Cancel();
    if (websocket)
        websocket->open(QUrl(m_address));
}

void ZelkorWsConnection::Disconnect()
{
    if (websocket)
        websocket->abort();
}

void ZelkorWsConnection::CloseConnection()
{
    // Clearing the pointer first turns later calls of Connect, Disconnect and CloseConnection into
    // no-ops, so the call from OnDestroyed does no harm after an earlier one.
    QWebSocket* closing = std::exchange(websocket, nullptr);
    if (!closing)
        return;

    m_reconnect.Cancel();
    // Without this, the close below would reach Websocket_OnClose, which would plan another
    // attempt.
    closing->disconnect(this);
    if (std::exchange(m_isConnected, false)) {
        // Only an open connection can have texts left to send; an attempt under way is simply
        // dropped.
        closing->flush();
        closing->close();
    } else {
        closing->abort();
    }
}

template <class T>
void ZelkorWsConnection::Request(const T& message)
{
    // m_isConnected is true only while websocket is set: CloseConnection clears both and detaches
    // the handlers, so no later open can set it again.
    if (m_isConnected)
        websocket->sendTextMessage(zelkor::ToText(message));
}

void ZelkorWsConnection::SendJoinToRoom(int roomId, int playerId)
{
    Request(nimbo::JoinToRoomReq{.RoomID = roomId, .PlayerID = playerId});
}

void ZelkorWsConnection::SendAnswer(int index, int score)
{
    Request(zelkor::AnswerReq{.QuestionIndex = index, .Score = score});
}

void ZelkorWsConnection::SendPlayerBack(int roomId, int playerId)
{
    Request(zelkor::PlayerBackReq{.RoomID = roomId, .PlayerID = playerId});
}

void ZelkorWsConnection::SendResign()
{
    Request(nimbo::ResignReq{});
}

void ZelkorWsConnection::Websocket_OnOpen()
{
    // Set before the event is raised, so that a handler can send its first request at once. If the
    // very first attempt fails and the second succeeds, the event is OnZelkorConnectionResumed,
    // since any earlier close counts.
    m_isConnected = true;
    (std::exchange(isInReconnect, false) ? OnZelkorConnectionResumed : OnZelkorConnected).Raise();
}

void ZelkorWsConnection::Websocket_OnClose()
{
    // One failed attempt may be reported both as an error and as a close.
    if (m_reconnect.IsRunning())
        return;

    m_isConnected = false;
    isInReconnect = true;
    // The retry is planned before the event is raised, so a handler that calls CloseConnection
    // also cancels it.
    m_reconnect = CallAfter(this, ReconnectDelay, [this] { Connect(); });
    OnZelkorDisconnected.Raise();
}

// A handler may end the game, which must not happen from inside the socket's own reading.
void ZelkorWsConnection::Enqueue(const QString& text)
{
    // Only the first text of a batch plans a call. Those that arrive before the next frame join
    // the list and keep their order.
    m_received << text;
    if (m_received.size() > 1)
        return;

    CallNextFrame(this, [this] {
        // The list is emptied before the first handler runs, so a text that arrives during the
        // loop starts a new batch with a call of its own.
        for (const QString& received : std::exchange(m_received, {}))
            Websocket_OnMessage(received);
    });
}

void ZelkorWsConnection::Websocket_OnMessage(const QString& text)
{
    // An unreadable text costs only itself; the rest of the batch is still handled. A readable one
    // whose kind matches none of the events below is passed over in silence.
    try {
        const auto kind = wire::FromJson<zelkor::MessageTypeHelper>(text);
        const auto raiseOneOf = [&](const auto&... events) { (RaiseIfOfKind(events, kind, text), ...); };
        raiseOneOf(OnJoinToRoomDataReady, OnGameStartDataReady, OnAllQuestionsDataReady, OnNextRoundDataReady,
                   OnScoreUpdateDataReady, OnResignUpdateDataReady, OnEndGameDataReady, OnPlayerBackDataReady);
    } catch (const wire::Error&) {
        Log::Warning("Dropped a text of the quiz server that cannot be read");
    }
}
