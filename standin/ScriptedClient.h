#pragma once

#include "messages/hub/Players.h"
#include "standin/net/FramedSocket.h"

namespace standin {

class FramedServer;
class StandIn;

// A test's second player: a plain connection that says what the test tells it to. Whatever waits for a reply runs
// Qt's event loop meanwhile, with the engine's clock standing still, and throws when none comes.
class ScriptedClient : public FramedSocket {
public:
    // Registers and logs in.
    explicit ScriptedClient(const FramedServer& server);
    // Goes on to authenticate at the hub.
    ScriptedClient(const StandIn& standIn, const QString& deviceId);

    // The account as it was at authentication.
    const nimbo::LongerUserInfo& User() const { return *m_user; }

    // Null when the reply is an error or of another class.
    template <class Res>
    Record<Res> Ask(const Union<Message>& request)
    {
        return Await(Send(request)).template AsRecord<Res>();
    }

    // For a reply that is delayed or held: sends without waiting, and gives the request's identifier.
    int Send(const Union<Message>& request);
    std::optional<Union<Message>> ReplyTo(int requestId) const;

    template <class T>
    std::vector<T> Pushes() const
    {
        return OfClass<T>(m_pushes);
    }

private:
    void OnFrame(qint32 id, const Union<Message>& message) override;
    Union<Message> Await(int requestId);

    int m_lastRequestId = 0;
    std::map<qint64, Union<Message>> m_replies;
    std::vector<Union<Message>> m_pushes;
    Record<nimbo::LongerUserInfo> m_user;
};

} // namespace standin
