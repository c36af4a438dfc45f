/*
 * Plays a client in the test's own thread: Send numbers a request and writes it, OnFrame sorts
 * what comes in, and Await turns the event loop until the matching reply is there. Replies stay
 * stored under their request's number, so ReplyTo can look one up later without waiting.
 */
#include "standin/ScriptedClient.h"

#include "messages/framework/SignIn.h"
#include "standin/StandIn.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace Kestra::Common;

namespace standin {
namespace {

constexpr auto Patience = 20s;

} // namespace

ScriptedClient::ScriptedClient(const FramedServer& server)
    : FramedSocket(new QTcpSocket)
{
    Socket().connectToHost(QHostAddress::LocalHost, server.Port());
    if (!Socket().waitForConnected())
        throw std::runtime_error("The scripted client could not connect");

    // The login repeats the ID and key that registration has just given, so the two cannot change
    // places.
    const auto registered = Ask<RegisterRes>(RegisterArgs{});
    Ask<LoginRes>(LoginArgs{.UserId = registered->UserId, .AuthKey = registered->AuthKey});
}

ScriptedClient::ScriptedClient(const StandIn& standIn, const QString& deviceId)
    : ScriptedClient(standIn.hub)
{
    // User() dereferences this without a check, hence the throw when no account came.
    m_user = Ask<nimbo::AuthenticateRes>(nimbo::AuthenticateReq{.DeviceID = deviceId})->UserInfo;
    if (!m_user)
        throw std::runtime_error("The scripted client could not authenticate");
}

int ScriptedClient::Send(const Union<Message>& request)
{
    SendRaw(Frame(++m_lastRequestId, request));
    return m_lastRequestId;
}

std::optional<Union<Message>> ScriptedClient::ReplyTo(int requestId) const
{
    const auto reply = m_replies.find(requestId);
    return reply != m_replies.end() ? std::optional(reply->second) : std::nullopt;
}

void ScriptedClient::OnFrame(qint32 id, const Union<Message>& message)
{
    // Frame -7 answers request 7; other frames are pushes. Widened before the negation, which
    // would overflow for the lowest qint32.
    if (id < 0)
        m_replies[-qint64(id)] = message;
    else
        m_pushes.push_back(message);
}

Union<Message> ScriptedClient::Await(int requestId)
{
    const QDeadlineTimer deadline(Patience);
    while (!m_replies.contains(requestId)) {
        // A closed connection ends the wait at once, without using up the patience.
        if (!IsOpen() || deadline.hasExpired())
            throw std::runtime_error("The scripted client got no reply");
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    return m_replies[requestId];
}

} // namespace standin
