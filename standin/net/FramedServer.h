#pragma once

#include "engine/Clock.h"
#include "engine/Event.h"
#include "standin/net/Client.h"
#include "standin/net/Faults.h"

#include <QSslConfiguration>
#include <QTcpServer>

namespace standin {

// Thrown by a handler to answer with an error. The protocol has no key for errors, so the client sees a null reply.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A loopback server of framed messages, as the hub and the chat server both are. Each class of request has a handler:
//
//     hub.On<PingReq>([](Client&, const PingReq&) { return PingRes{}; });
//
// A handler returns a message, a record or union of one, or nothing where the reply is the empty success.
class FramedServer : public QObject {
public:
    // Port 0 lets the system choose. Throws platform::Failure when the port cannot be had.
    explicit FramedServer(quint16 port = 0, const std::optional<QSslConfiguration>& tls = std::nullopt);
    ~FramedServer() override;

    quint16 Port() const { return m_port; }
    QString Address() const; // host:port

    template <class Req>
    void On(auto handler)
    {
        m_routes[typeid(Req)].handler = Erase<Req>(std::move(handler));
    }

    std::vector<Client*> Clients() const { return m_clients; }
    int ConnectionCount() const { return static_cast<int>(m_clients.size()); }
    bool IsOnline(int accountId) const;

    void Push(const Union<Message>& message); // to every connection
    void PushTo(int accountId, const Union<Message>& message);

    Event<> Handled;           // after each handler, before its reply leaves
    Event<Client*> ClientLeft; // it is no longer among the clients
    // After each reply has left: to whom, to what, and whether a fault nulled or hollowed it.
    Event<Client*, Union<Message>, bool> Replied;
    Event<Union<Message>> Pushed; // each push, to each connection

    // What follows is for tests. Each control of a request holds until Restore.

    template <class Req>
    void Override(auto handler)
    {
        m_routes[typeid(Req)].substitute = Erase<Req>(std::move(handler));
    }

    template <class Req>
    void Answer(const Union<Message>& reply)
    {
        Override<Req>([reply](Client&, const Req&) { return reply; });
    }

    template <class Req>
    void AnswerNull()
    {
        Answer<Req>(nullptr);
    }

    // A delayed or held request takes effect only when its turn comes, and never if its connection has gone by then.
    template <class Req>
    void Delay(Seconds delay)
    {
        m_routes[typeid(Req)].delay = delay;
    }

    template <class Req>
    void Hold()
    {
        m_routes[typeid(Req)].holding = true;
    }

    // Answers what was held, and holds no more.
    template <class Req>
    void Release()
    {
        Release(m_routes[typeid(Req)]);
    }

    template <class Req>
    void Restore()
    {
        Restore(m_routes[typeid(Req)]);
    }

    template <class Req>
    std::vector<Req> Received() const
    {
        return OfClass<Req>(m_received);
    }
    QStringList ReceivedNames() const; // the class of every request, in order
    void ForgetReceived() { m_received.clear(); }

    void SendRaw(const QByteArray& bytes); // to every connection
    void DropConnections();

    // Connections that are open stay so, and the port stays this server's.
    void RefuseConnections();
    void AcceptConnections();
    bool IsRefusingConnections() const { return !m_listener->isListening(); }

    // Strike every request alike, after the controls above.
    Faults faults;

private:
    using Handler = std::function<Union<Message>(Client&, const Union<Message>&)>;

    struct Route {
        Handler handler;
        Handler substitute;
        Seconds delay{};
        bool holding = false;
        std::vector<std::function<void()>> held;
    };

    template <class Req, class Typed>
    static Handler Erase(Typed handler)
    {
        return [handler = std::move(handler)](Client& client, const Union<Message>& request) mutable -> Union<Message> {
            if constexpr (std::is_void_v<std::invoke_result_t<Typed&, Client&, const Req&>>) {
                handler(client, *request.As<Req>());
                return nullptr;
            } else {
                return handler(client, *request.As<Req>());
            }
        };
    }

    static void Release(Route& route);
    static void Restore(Route& route);

    void Admit(QTcpSocket* socket);
    void Receive(Client& client, qint32 id, const Union<Message>& request);
    Union<Message> Handle(Client& client, const Union<Message>& request, bool& struck);
    void Strike(Client& client, const std::function<void()>& answer);

    std::unique_ptr<QTcpServer> m_listener;
    QTcpSocket m_portKeeper; // bound for as long as the server lives
    quint16 m_port;
    std::vector<Client*> m_clients;
    std::map<std::type_index, Route> m_routes;
    std::vector<Union<Message>> m_received;
    std::vector<std::function<void()>> m_overtaken; // answers that wait for a later one
};

} // namespace standin
