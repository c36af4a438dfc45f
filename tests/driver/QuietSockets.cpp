#include "driver/QuietSockets.h"

#include <QThread>

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstdlib>
#include <map>

namespace {

// The states of a TCP socket, as TCP_INFO gives them.
enum State {
    Established = 1,
    SynSent,
    SynReceived,
    FinWait1,
    FinWait2,
    TimeWait,
    Closed,
    CloseWait,
    LastAck,
    Listening,
    Closing,
};

// An address and port, as bytes that compare.
using Endpoint = QByteArray;

Endpoint EndpointOf(const sockaddr_storage& address)
{
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        return QByteArray(reinterpret_cast<const char*>(&inet.sin_addr), sizeof inet.sin_addr)
               + QByteArray(reinterpret_cast<const char*>(&inet.sin_port), sizeof inet.sin_port);
    }
    const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
    return QByteArray(reinterpret_cast<const char*>(&inet6.sin6_addr), sizeof inet6.sin6_addr)
           + QByteArray(reinterpret_cast<const char*>(&inet6.sin6_port), sizeof inet6.sin6_port);
}

int PortOf(const Endpoint& endpoint)
{
    return endpoint.size() < 2
               ? 0
               : static_cast<quint8>(endpoint[endpoint.size() - 2]) * 256 + static_cast<quint8>(endpoint.back());
}

// One TCP socket of this process, as the system sees it.
struct Socket {
    int state = 0;
    int waiting = 0;  // connections waiting to be accepted, when it listens
    int unread = 0;   // bytes that arrived and were not read
    quint64 sent = 0; // bytes handed to the system to send, whether they went yet or not
    quint64 received = 0;
    Endpoint local;
    Endpoint remote;

    QString Text() const
    {
        static const std::map<int, const char*> names{
            {Established, "open"},
            {SynSent, "connecting"},
            {SynReceived, "being accepted"},
            {FinWait1, "closing"},
            {CloseWait, "closed by its peer"},
            {LastAck, "closing"},
            {Listening, "listening"},
            {Closing, "closing"},
        };
        const auto name = names.find(state);
        return QString("port %1 to %2: %3, %4 bytes sent, %5 received, %6 unread, %7 waiting to be accepted")
            .arg(PortOf(local))
            .arg(PortOf(remote))
            .arg(name == names.end() ? QString::number(state) : name->second)
            .arg(sent)
            .arg(received)
            .arg(unread)
            .arg(waiting);
    }
};

std::optional<Socket> TcpSocket(int descriptor)
{
    int protocol = 0;
    socklen_t size = sizeof protocol;
    if (getsockopt(descriptor, SOL_SOCKET, SO_PROTOCOL, &protocol, &size) != 0 || protocol != IPPROTO_TCP)
        return std::nullopt;

    tcp_info info{};
    size = sizeof info;
    if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return std::nullopt;
    Socket socket{.state = info.tcpi_state};
    if (socket.state == Listening) {
        socket.waiting = static_cast<int>(info.tcpi_unacked);
    } else {
        ioctl(descriptor, SIOCINQ, &socket.unread);
        socket.sent = info.tcpi_bytes_sent - info.tcpi_bytes_retrans + info.tcpi_notsent_bytes;
        socket.received = info.tcpi_bytes_received;
    }

    sockaddr_storage address{};
    size = sizeof address;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        socket.local = EndpointOf(address);
    size = sizeof address;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        socket.remote = EndpointOf(address);
    return socket;
}

std::vector<Socket> OwnSockets()
{
    std::vector<Socket> sockets;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return sockets;
    while (const dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long descriptor = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && descriptor != dirfd(folder)) {
            if (auto socket = TcpSocket(static_cast<int>(descriptor)))
                sockets.push_back(std::move(*socket));
        }
    }
    closedir(folder);
    return sockets;
}

// Both ends of every connection are in this process, so an open end whose peer is not among its sockets is still being
// accepted, or has a close or a reset on the way to it. Bytes count as arrived once the peer's system has them, even
// before it acknowledges them, which on loopback it may put off for a while.
bool IsUnderWay(const Socket& socket, const std::map<std::pair<Endpoint, Endpoint>, const Socket*>& connections)
{
    switch (socket.state) {
    case Listening:
        return socket.waiting > 0;
    case Established: {
        const auto peer = connections.find({socket.remote, socket.local});
        return socket.unread > 0 || peer == connections.end() || peer->second->received != socket.sent;
    }
    case FinWait2: // what is left is the peer's to do
    case TimeWait:
    case Closed: // not connected, or reset and known to be
        return false;
    default:
        return true;
    }
}

} // namespace

QuietSockets::QuietSockets(TestEngine& engine, Seconds limit)
    : m_limit(limit)
{
    engine.AddPump(this, [this] { return Pump(); });
}

QStringList QuietSockets::Busy()
{
    const std::vector<Socket> sockets = OwnSockets();
    std::map<std::pair<Endpoint, Endpoint>, const Socket*> connections;
    for (const Socket& socket : sockets) {
        if (socket.state != Listening)
            connections.emplace(std::pair(socket.local, socket.remote), &socket);
    }

    QStringList busy;
    for (const Socket& socket : sockets) {
        if (IsUnderWay(socket, connections))
            busy << socket.Text();
    }
    return busy;
}

bool QuietSockets::Pump()
{
    const QStringList busy = Busy();
    if (busy.isEmpty()) {
        m_busySince.reset();
        return false;
    }
    if (!m_busySince)
        m_busySince = QDeadlineTimer(std::chrono::round<std::chrono::milliseconds>(m_limit));
    else if (m_busySince->hasExpired())
        throw std::runtime_error(QString("The connections never came to rest: %1").arg(busy.join("; ")).toStdString());
    // The system's part runs on other threads, which this one should not keep from it.
    QThread::usleep(100);
    return true;
}
