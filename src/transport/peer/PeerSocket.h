#pragma once

#include "engine/PendingWork.h"
#include "transport/peer/Framing.h"
#include "transport/peer/MessageRouter.h"

#include <array>
#include <memory>
#include <source_location>

class QTcpSocket;

namespace Sorvex::Networking {

// The half of a TcpPeer that is used on the network thread, and nowhere else, which is why it needs no lock.
class PeerSocket {
public:
    struct Tls {
        QString serverName;          // the host's when empty
        QString trustedCertificates; // a PEM file; the system's are trusted when empty
    };

    PeerSocket(const IPeer& peer, std::function<void()> onHandshakeBegun);
    ~PeerSocket();

    void Connect(const QString& host, std::uint16_t port, const std::optional<Tls>& tls);
    void TimeOutIfConnecting();
    void TimeOutIfShakingHands();
    void Disconnect();

    // Lets go of the socket without a word. After this the object may be destroyed on any thread.
    void Release();

    void Request(const QByteArray& body, std::type_index replyClass, ReplyHandler handler);
    MessageRouter& Router() { return m_router; }

private:
    enum class State { Idle, Connecting, ShakingHands, Open, Closed };

    void Watch(std::unique_ptr<QTcpSocket> socket);
    void Open();
    void FailToConnect(const QString& logLine);
    void HandleSocketError();
    void Read();
    void HandleData(QByteArrayView data);
    void CloseOnError(const QString& kind, const QString& message, const QString& cause = {},
                      std::source_location where = std::source_location::current());
    void InternalOnDisconnected();
    void Abort(State next);

    const IPeer& m_peer;
    const std::function<void()> m_onHandshakeBegun;
    State m_state = State::Idle;
    std::unique_ptr<QTcpSocket> m_Client;
    std::optional<PendingWork> m_hostLookup;
    std::array<char, 1024> m_Buffer{};
    FrameAssembler m_frames;
    MessageRouter m_router;
};

} // namespace Sorvex::Networking
