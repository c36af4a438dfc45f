/*
 * Accepts framed connections on a loopback port and answers each request through the route of its
 * class. Receive records the request and wraps the answering in a closure; the route's hold or
 * delay, or a random fault, decides when that closure runs. Handle then looks the route up again,
 * calls the substitute or the handler, and turns an exception into a null reply. A client is in
 * m_clients from Admit until its socket disconnects.
 */
#include "standin/net/FramedServer.h"

#include "codec/Codec.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "platform/Failure.h"

#include <QSslServer>

namespace standin {
namespace {

std::unique_ptr<QTcpServer> MakeListener(std::optional<QSslConfiguration> tls)
{
    if (!tls)
        return std::make_unique<QTcpServer>();

    auto listener = std::make_unique<QSslServer>();
    tls->setPeerVerifyMode(QSslSocket::VerifyNone); // clients have no certificates
    listener->setSslConfiguration(*tls);
    return listener;
}

} // namespace

FramedServer::FramedServer(quint16 port, const std::optional<QSslConfiguration>& tls)
    : m_listener(MakeListener(tls))
    , m_port(port)
{
    // With TLS, newConnection comes before the handshake is done, when there is no socket to take
    // yet. This signal comes once one is queued.
    connect(m_listener.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (m_listener->hasPendingConnections())
            Admit(m_listener->nextPendingConnection());
    });
    // The keeper holds the port from now on, whether the server listens or refuses, so that no other program can take
    // it in between: a socket that is bound and does not listen refuses callers. Both share the address, which lets
    // the listener bind beside it.
    if (!m_portKeeper.bind(QHostAddress::LocalHost, m_port, QAbstractSocket::ShareAddress))
        throw platform::Failure(QString("Cannot have port %1: %2").arg(m_port).arg(m_portKeeper.errorString()));
    // For port 0 the bind has just chosen a number, and the listener must ask for that same one.
    m_port = m_portKeeper.localPort();
    AcceptConnections();
}

FramedServer::~FramedServer()
{
    // The list is emptied before the first deletion, so nothing that runs meanwhile can find a
    // deleted client in it. Left to the QObject destructor, the clients would outlive the server's
    // members.
    qDeleteAll(std::exchange(m_clients, {}));
}

QString FramedServer::Address() const
{
    return QString("127.0.0.1:%1").arg(m_port);
}

bool FramedServer::IsOnline(int accountId) const
{
    return std::ranges::count(m_clients, accountId, &Client::accountId) > 0;
}

void FramedServer::Push(const Union<Message>& message)
{
    for (Client* client : Clients())
        client->Push(message);
}

void FramedServer::PushTo(int accountId, const Union<Message>& message)
{
    for (Client* client : Clients()) {
        if (client->accountId == accountId)
            client->Push(message);
    }
}

QStringList FramedServer::ReceivedNames() const
{
    QStringList names;
    for (const Union<Message>& request : m_received)
        names << wire::CaseName(request);
    return names;
}

void FramedServer::SendRaw(const QByteArray& bytes)
{
    for (Client* client : Clients())
        client->SendRaw(bytes);
}

void FramedServer::DropConnections()
{
    // Clients() returns a copy. Closing can raise disconnected at once, which erases the client
    // from m_clients and would upset a loop over that.
    for (Client* client : Clients())
        client->Close();
}

void FramedServer::RefuseConnections()
{
    m_listener->close();
}

void FramedServer::AcceptConnections()
{
    if (!m_listener->isListening() && !m_listener->listen(QHostAddress::LocalHost, m_port))
        throw platform::Failure(QString("Cannot listen on port %1: %2").arg(m_port).arg(m_listener->errorString()));
}

void FramedServer::Release(Route& route)
{
    // Flag and list are both reset before the first answer runs, so a request that arrives
    // meanwhile cannot grow the list under the loop.
    route.holding = false;
    for (const auto& answer : std::exchange(route.held, {}))
        answer();
}

void FramedServer::Restore(Route& route)
{
    // Held answers look up their route when they run, so clearing the substitute first sends them
    // to the ordinary handler.
    route.substitute = nullptr;
    route.delay = {};
    Release(route);
}

void FramedServer::Admit(QTcpSocket* socket)
{
    auto* client = new Client(socket, std::bind_front(&FramedServer::Receive, this));
    client->setParent(this);
    client->onPush = [this](const Union<Message>& message) { Pushed.Raise(message); };
    m_clients.push_back(client);
    // The client owns the socket that is signalling here, so it is deleted later, and those who
    // hear ClientLeft still get a live pointer.
    connect(socket, &QAbstractSocket::disconnected, client, [this, client] {
        std::erase(m_clients, client);
        client->deleteLater();
        ClientLeft.Raise(client);
    });
}

void FramedServer::Receive(Client& client, qint32 id, const Union<Message>& request)
{
    if (id <= 0)
        throw wire::Error("It is not a request");
    m_received.push_back(request);

    ++client.unanswered;
    // This may run seconds later, so it keeps its own copy of the request and a pointer that turns
    // null when the client is deleted.
    const auto answer = [this, client = QPointer(&client), id, request] {
        if (!client || !client->IsOpen())
            return;
        bool struck = false;
        client->Reply(id, [&] { return Handle(*client, request, struck); });
        --client->unanswered;
        client->struck = client->struck || struck;
        Replied.Raise(client, request, struck);
    };
    Route& route = m_routes[request.Class()];
    // A hold goes before a delay, and a delay before the timing faults. Even with faults off, a
    // waiting answer in m_overtaken needs the next request to pass through Strike to let it out.
    if (route.holding)
        route.held.emplace_back(answer);
    else if (route.delay > Seconds::zero())
        CallAfter(&client, route.delay, answer);
    else if (faults.IsOn() || !m_overtaken.empty())
        Strike(client, answer);
    else
        answer();
}

void FramedServer::Strike(Client& client, const std::function<void()>& answer)
{
    // With maxDelay at 8 s, a draw of 0.25 waits 2 s. Such a request leaves m_overtaken as it is.
    if (faults.Strikes(faults.delayChance)) {
        CallAfter(&client, faults.maxDelay * faults.Draw(), answer);
        return;
    }
    // The waiting answers are taken out first and run last. If A waits and B comes unstruck, B is
    // answered and then A; if B is struck too, A is answered now and B waits instead.
    auto overtaken = std::exchange(m_overtaken, {});
    if (faults.Strikes(faults.reorderChance)) {
        m_overtaken.push_back(answer);
        // Unless another request comes first.
        CallAfter(this, 2s, [this] {
            for (const auto& late : std::exchange(m_overtaken, {}))
                late();
        });
    } else {
        answer();
    }
    for (const auto& late : overtaken)
        late();
}

Union<Message> FramedServer::Handle(Client& client, const Union<Message>& request, bool& struck)
try {
    const Route& route = m_routes[request.Class()];
    const Handler& handler = route.substitute ? route.substitute : route.handler;
    if (!handler)
        throw Refusal("It has no handler");
    // Struck before the handler runs, so the refused request has no effect on the server's state.
    if (faults.Strikes(faults.nullChance)) {
        struck = true;
        return nullptr;
    }

    Union<Message> reply = handler(client, request);
    Handled.Raise();
    if (faults.Strikes(faults.hollowChance)) {
        struck = true;
        reply = faults.Hollow(reply);
    }
    return reply;
} catch (const std::exception& reason) {
    // A refusal leaves struck as it was, so Replied can tell it from a null that a fault caused.
    const QString name = request ? wire::CaseName(request) : "an unknown request";
    Log::Warning(QString("[Stand-in] Refused %1: %2").arg(name, reason.what()));
    return nullptr;
}

} // namespace standin
