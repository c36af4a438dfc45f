/*
 * Runs one connection through its states, from Idle over Connecting, and ShakingHands with TLS, to
 * Open and then Closed. A failed attempt goes back to Idle and may be repeated, while Closed is
 * final. Incoming bytes pass from Read through the frame assembler and the decoder to the router,
 * which calls the handlers; Request registers a handler with the same router and writes a frame.
 * The state is always changed before the peer's callbacks run and before the socket is aborted,
 * and the signal handlers rely on that.
 */
#include "transport/peer/PeerSocket.h"

#include "codec/Codec.h"

#include <QFile>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>

#include <cstdio>

namespace Sorvex::Networking {
namespace {

// Not the app's log, so that these lines never reach the log collector.
void Print(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    // Without the flush, lines could sit in the buffer when the output is not a terminal.
    std::fflush(stdout);
}

// A file that cannot be read leaves nothing trusted.
void TrustOnly(QSslSocket& socket, const QString& certificatesPath)
{
    QFile file(certificatesPath);
    const QByteArray certificates = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QSslConfiguration configuration = socket.sslConfiguration();
    // Replaces the default list of authorities and does not add to it. The configuration is a
    // copy, so it has to be set back on the socket, and before the handshake starts.
    configuration.setCaCertificates(QSslCertificate::fromData(certificates));
    socket.setSslConfiguration(configuration);
}

} // namespace

// Keeps a reference to the peer, which must outlive this object. There is no socket until Connect.
PeerSocket::PeerSocket(const IPeer& peer, std::function<void()> onHandshakeBegun)
    : m_peer(peer)
    , m_onHandshakeBegun(std::move(onHandshakeBegun))
{
}

PeerSocket::~PeerSocket() = default;

void PeerSocket::Connect(const QString& host, std::uint16_t port, const std::optional<Tls>& tls)
{
    if (m_state != State::Idle)
        return;
    // Set before the socket is started, so that an error raised during the call already counts as
    // a failed attempt.
    m_state = State::Connecting;
    Print(QString("Connecting to %1:%2...").arg(host, QString::number(port)));

    if (!tls) {
        Watch(std::make_unique<QTcpSocket>());
        QObject::connect(m_Client.get(), &QTcpSocket::connected, [this] { Open(); });
        m_Client->connectToHost(host, port);
        return;
    }

    Watch(std::make_unique<QSslSocket>());
    auto& socket = static_cast<QSslSocket&>(*m_Client);
    QObject::connect(&socket, &QSslSocket::connected, [this] {
        // Qt starts the handshake before it says that it has connected, and the handshake may be over by then.
        if (m_state != State::Connecting)
            return;
        m_state = State::ShakingHands;
        m_onHandshakeBegun();
    });
    // With TLS the connection is open once it is encrypted, and not when TCP connects. The
    // server's certificate is checked against serverName, which may differ from host. An empty
    // certificate path keeps Qt's default authorities.
    QObject::connect(&socket, &QSslSocket::encrypted, [this] { Open(); });
    if (!tls->trustedCertificates.isEmpty())
        TrustOnly(socket, tls->trustedCertificates);
    socket.connectToHostEncrypted(host, port, tls->serverName);
}

// The two timeouts cover separate phases. One that fires late finds another state and does
// nothing, and a plain connection never enters the second phase.
void PeerSocket::TimeOutIfConnecting()
{
    if (m_state == State::Connecting)
        FailToConnect("Connection Timout");
}

void PeerSocket::TimeOutIfShakingHands()
{
    if (m_state == State::ShakingHands)
        FailToConnect("Connection failed : The TLS handshake timed out");
}

void PeerSocket::Disconnect()
{
    // There is no test of the state, so each call raises OnDisconnect, and a call on an idle
    // socket closes it for good.
    Print("Disconnecting...");
    InternalOnDisconnected();
}

void PeerSocket::Release()
{
    // Unlike Disconnect, this tells the peer nothing. It deletes the socket, so it must not be
    // reached from one of the socket's own signals.
    Abort(State::Closed);
    m_Client.reset();
}

void PeerSocket::Request(const QByteArray& body, std::type_index replyClass, ReplyHandler handler)
{
    // Registered even when the connection is not open: the number is used up and the handler is
    // kept but not called.
    const std::int32_t requestId = m_router.AddRequest(replyClass, std::move(handler));
    if (m_state != State::Open)
        return;

    // Flushed at once, or a Disconnect that follows would take the frame with it.
    m_Client->write(BuildFrame(requestId, body));
    m_Client->flush();
}

void PeerSocket::Watch(std::unique_ptr<QTcpSocket> socket)
{
    // Deletes the socket of an earlier failed attempt. Connect must therefore not be called
    // straight from OnConnectFailed, which may be running inside a signal of that socket.
    m_Client = std::move(socket);
    m_Client->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(m_Client.get(), &QTcpSocket::readyRead, [this] { Read(); });
    QObject::connect(m_Client.get(), &QTcpSocket::errorOccurred, [this] { HandleSocketError(); });
    QObject::connect(m_Client.get(), &QTcpSocket::disconnected, [this] {
        // In other states the end was either caused by Abort or is reported as a failed attempt.
        if (m_state == State::Open)
            InternalOnDisconnected();
    });
    QObject::connect(m_Client.get(), &QTcpSocket::stateChanged, [this](QTcpSocket::SocketState state) {
        m_hostLookup = state == QTcpSocket::HostLookupState ? std::make_optional<PendingWork>() : std::nullopt;
    });
}

void PeerSocket::Open()
{
    m_state = State::Open;
    // Turns off the delay that TCP uses to gather small writes, so that short frames leave at
    // once.
    m_Client->setSocketOption(QTcpSocket::LowDelayOption, 1);
    Print("Connected");
    m_peer.OnConnect();
}

void PeerSocket::FailToConnect(const QString& logLine)
{
    Abort(State::Idle);
    Print(logLine);
    m_peer.OnConnectFailed();
}

void PeerSocket::HandleSocketError()
{
    // Both are read first, since reading or aborting the socket can change them.
    const QTcpSocket::SocketError error = m_Client->error();
    const QString message = m_Client->errorString();
    if (m_state == State::Connecting || m_state == State::ShakingHands) {
        FailToConnect((error == QTcpSocket::HostNotFoundError ? "Cannot reach destination: " : "Connection failed : ")
                      + message);
        return;
    }

    // What came just before the end still counts.
    Read();
    // Read may have closed the connection itself, and OnDisconnect must not be raised again.
    // Errors in Idle or Closed also end here.
    if (m_state != State::Open)
        return;
    if (error == QTcpSocket::RemoteHostClosedError) {
        Print("No data to read. -> Disconnected");
        InternalOnDisconnected();
    } else {
        CloseOnError("SocketError", message);
    }
}

void PeerSocket::Read()
{
    try {
        // The state is tested on each round, as a handler or a bad frame may close the connection
        // midway. Handlers run inside this try, so an exception from one of them closes the
        // connection too.
        while (m_state == State::Open && m_Client->bytesAvailable() > 0) {
            const qint64 count = m_Client->read(m_Buffer.data(), std::ssize(m_Buffer));
            if (count < 1)
                break;
            HandleData({m_Buffer.data(), count});
        }
    } catch (const ProtocolViolation& violation) {
        CloseOnError("ProtocolViolation", violation.what());
    } catch (const wire::Error& error) {
        CloseOnError("DecodingError", error.what(), QString::fromStdString(error.Cause()));
    } catch (const std::exception& exception) {
        CloseOnError("Exception", exception.what());
    }
}

void PeerSocket::HandleData(QByteArrayView data)
{
    // One chunk may hold several frames or a part of one, and a part stays in m_frames for the
    // next chunk. It cannot leak into another connection, since an open socket is never reopened.
    // Body is a view into the frame, which lives until the round ends.
    while (const auto frame = m_frames.Consume(data))
        m_router.Route(frame->RequestId(), wire::Decode<Union<Message>>(frame->Body()));
}

void PeerSocket::CloseOnError(const QString& kind, const QString& message, const QString& cause,
                              std::source_location where)
{
    Print(QString("Exception on read. -> Disconnected. EX: %1: %2\n%3").arg(kind, message, cause));
    Print(QString("at %1").arg(where.function_name()));
    InternalOnDisconnected();
}

void PeerSocket::InternalOnDisconnected()
{
    Print("On Disconnected");
    // Closed is set before the peer is told, so a request made from OnDisconnect is not written.
    Abort(State::Closed);
    m_peer.OnDisconnect();
}

// The socket itself stays until it is replaced or released, as one of its signals may have led here.
void PeerSocket::Abort(State next)
{
    // Must come before abort, which can emit disconnected at once; that handler would otherwise
    // still see Open and report the end a second time.
    m_state = next;
    if (m_Client)
        m_Client->abort();
}

} // namespace Sorvex::Networking
