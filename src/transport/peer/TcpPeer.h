#pragma once

#include "engine/Job.h"
#include "transport/peer/IPeer.h"
#include "transport/peer/MainThreadQueue.h"
#include "transport/peer/NetworkThread.h"
#include "transport/peer/PeerSocket.h"

namespace Sorvex::Networking {

// A framed TCP connection, in TLS when the setting UseSSL is on. The server's certificate must be for the name in the
// setting `serverNameSetting`, or for the host's own name when that is empty, and signed by one that the setting
// TlsTrustedCertificates names. It hands each call, in order, to its socket on the network thread. Only the time-outs
// stay on the main thread, where they follow the app's clock.
class TcpPeer final : public IPeer {
public:
    explicit TcpPeer(QString serverNameSetting = QStringLiteral("TlsServerName"));
    ~TcpPeer() override;

    void Connect(const QString& host, std::uint16_t port, std::chrono::milliseconds connectionTimeout) override;
    void Disconnect() override;
    void Request(const Union<Message>& args, std::type_index replyClass, ReplyHandler handler) override;
    void Subscribe(std::type_index pushClass, const void* subscriber, EventHandler handler) override;
    void Unsubscribe(std::type_index pushClass, const void* subscriber) override;

private:
    void StartTimeout(Seconds limit, void (PeerSocket::*timeOut)());

    const QString m_serverNameSetting;
    std::shared_ptr<NetworkThread> m_thread = NetworkThread::Share();
    Kestra::MainThreadQueue m_mainThread; // owns the time-out too
    PeerSocket m_socket;
    JobHandle m_timeout;
};

} // namespace Sorvex::Networking
