/*
 * Passes each call on to a PeerSocket by posting it to the network thread, while the one running
 * time-out is kept on the main thread. Word that a handshake has begun travels the other way,
 * through m_mainThread, and swaps the connect time-out for the handshake's.
 */
#include "transport/peer/TcpPeer.h"

#include "codec/Codec.h"
#include "engine/DelayedCall.h"
#include "platform/Settings.h"

namespace Sorvex::Networking {
namespace {

// Counted from the moment that TCP is up, which is where the connect time-out ends.
constexpr Seconds HandshakeLimit = 10s;

// No value means a plain TCP connection. Connect calls this for each attempt, so a changed setting
// counts from the next one.
std::optional<PeerSocket::Tls> TlsOfTheBuild(const QString& serverNameSetting)
{
    const platform::Settings& settings = *platform::Settings::Instance;
    if (!settings.GetBool("UseSSL"))
        return std::nullopt;
    return PeerSocket::Tls{settings.GetString(serverNameSetting), settings.GetString("TlsTrustedCertificates")};
}

} // namespace

TcpPeer::TcpPeer(QString serverNameSetting)
    : m_serverNameSetting(std::move(serverNameSetting))
    , m_socket(*this, [this] {
        m_mainThread.Append([this] { StartTimeout(HandshakeLimit, &PeerSocket::TimeOutIfShakingHands); });
    })
{
    m_mainThread.RunFor(&m_mainThread);
}

TcpPeer::~TcpPeer()
{
    // The posted calls hold a bare pointer to this object, so the members must outlive them.
    // Waiting here lets those already in line run first.
    m_thread->PostAndWait([this] { m_socket.Release(); });
}

void TcpPeer::Connect(const QString& host, std::uint16_t port, std::chrono::milliseconds connectionTimeout)
{
    // Word of an earlier attempt's handshake must not replace this attempt's time-out.
    m_mainThread.Run();

    // The settings are read while the capture is built, on the caller's thread, and not when the
    // posted call runs.
    m_thread->Post([this, host, port, tls = TlsOfTheBuild(m_serverNameSetting)] { m_socket.Connect(host, port, tls); });
    StartTimeout(connectionTimeout, &PeerSocket::TimeOutIfConnecting);
}

void TcpPeer::StartTimeout(Seconds limit, void (PeerSocket::*timeOut)())
{
    // One handle serves both limits. If TCP is up 3 s into a 5 s connect limit, the handshake has
    // until about 13 s.
    m_timeout.Cancel();
    m_timeout
        = CallAfter(&m_mainThread, limit, [this, timeOut] { m_thread->Post(std::bind_front(timeOut, &m_socket)); });
}

void TcpPeer::Disconnect()
{
    m_thread->PostAndWait([this] { m_socket.Disconnect(); });
}

void TcpPeer::Request(const Union<Message>& args, std::type_index replyClass, ReplyHandler handler)
{
    // Encoded before posting, so the network thread gets bytes and never reads the message itself.
    m_thread->Post([this, body = wire::Encode(args), replyClass, handler = std::move(handler)]() mutable {
        m_socket.Request(body, replyClass, std::move(handler));
    });
}

void TcpPeer::Subscribe(std::type_index pushClass, const void* subscriber, EventHandler handler)
{
    m_thread->Post([this, pushClass, subscriber, handler = std::move(handler)] {
        m_socket.Router().Subscribe(pushClass, subscriber, handler);
    });
}

void TcpPeer::Unsubscribe(std::type_index pushClass, const void* subscriber)
{
    // Does not wait, so the handler may still be called until the network thread gets to this.
    m_thread->Post([this, pushClass, subscriber] { m_socket.Router().Unsubscribe(pushClass, subscriber); });
}

} // namespace Sorvex::Networking
