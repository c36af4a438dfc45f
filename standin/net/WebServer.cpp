/*
 * Answers HTTP requests on loopback from a table of paths, with substitutes and holds laid over
 * it. Receive logs each request and puts it in m_waiting, held or not; AnswerWaiting then answers
 * those that no held path covers and keeps the rest. Restore runs the same pass again once a hold
 * is lifted.
 */
#include "standin/net/WebServer.h"

#include "engine/Log.h"
#include "platform/Failure.h"

#include <QHttpServer>
#include <QMetaEnum>
#include <QTcpSocket>

namespace standin {
namespace {

bool Covers(const QString& path, const WebRequest& request)
{
    // "/quiz" covers "/quiz" and "/quiz/1" but not "/quizzes". The empty path covers whatever
    // starts with a slash, which is how Received returns everything by default.
    return request.path == path || request.path.startsWith(path + '/');
}

WebRequest Copy(const QHttpServerRequest& request)
{
    // The enum's key reads "Get", hence the upper case.
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    WebRequest copy{method.toUpper(), request.url().path(), request.query(), {}, request.body()};
    // HTTP header names ignore case, so they are stored in one form. If a name comes twice, the
    // last value stays.
    for (const auto& [name, value] : request.headers())
        copy.headers.insert(name.toLower(), value);
    return copy;
}

} // namespace

struct WebServer::Exchange {
    WebRequest request;
    QPointer<QTcpSocket> socket;
    QHttpServerResponder responder;

    bool IsAwaited() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
};

WebServer::WebServer(quint16 port)
    : m_server(std::make_unique<QHttpServer>())
    , m_port(m_server->listen(QHostAddress::LocalHost, port))
{
    // listen returns the port it got, or 0 when it failed.
    if (m_port == 0)
        throw platform::Failure(QString("Cannot listen on port %1").arg(port));
    // Qt's router has no routes, so every request comes here, where tests can step in.
    m_server->setMissingHandler(std::bind_front(&WebServer::Receive, this));
}

// Defined here because the unique_ptr members need the full types of Exchange and QHttpServer to
// delete them.
WebServer::~WebServer() = default;

QString WebServer::Url(const QString& path) const
{
    return QString("http://127.0.0.1:%1").arg(m_port) + path;
}

void WebServer::Answer(const QString& path, const WebReply& reply)
{
    m_substitutes[path] = [reply](const WebRequest&) { return reply; };
}

void WebServer::Restore(const QString& path)
{
    m_substitutes.erase(path);
    // Only this exact path is lifted: restoring "/a" leaves a hold on "/a/b" in force. The
    // substitute is gone by now, so released requests meet the ordinary handler.
    m_heldPaths.removeAll(path);
    AnswerWaiting();
}

int WebServer::HeldCount() const
{
    return static_cast<int>(std::ranges::count_if(m_waiting, &Exchange::IsAwaited));
}

std::vector<WebRequest> WebServer::Received(const QString& path) const
{
    std::vector<WebRequest> requests;
    std::ranges::copy_if(m_received, std::back_inserter(requests), std::bind_front(Covers, path));
    return requests;
}

void WebServer::Receive(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    m_received.push_back(Copy(request));
    // Fetched before the responder is moved into the exchange.
    QTcpSocket* socket = responder.socket();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    m_waiting.emplace_back(new Exchange{m_received.back(), socket, std::move(responder)});
    AnswerWaiting();
}

void WebServer::AnswerWaiting()
{
    // The list is taken out first, so a handler that leads back here does not disturb the loop.
    // Requests still held go back in their order.
    for (auto& exchange : std::exchange(m_waiting, {})) {
        // If the sender has gone, the request is dropped and its handler never runs.
        if (!exchange->IsAwaited())
            continue;
        if (std::ranges::any_of(m_heldPaths, [&](const QString& path) { return Covers(path, exchange->request); })) {
            m_waiting.push_back(std::move(exchange));
            continue;
        }
        const WebReply reply = Handle(exchange->request);
        exchange->responder.write(reply.body, reply.contentType, QHttpServerResponder::StatusCode(reply.status));
    }
}

WebReply WebServer::Handle(const WebRequest& request)
try {
    // A fitting substitute beats even a longer ordinary route: one for "/api" answers "/api/user"
    // although a handler for "/api/user" exists.
    for (const Routes* routes : {&m_substitutes, &m_routes}) {
        // A path sorts before those below it, so the last one that fits is the longest.
        const auto route = std::find_if(routes->rbegin(), routes->rend(),
                                        [&](const auto& entry) { return Covers(entry.first, request); });
        if (route != routes->rend()) {
            const WebReply reply = route->second(request);
            Handled.Raise();
            return reply;
        }
    }
    return {.status = 404};
} catch (const std::exception& reason) {
    Log::Warning(QString("[Stand-in] Refused %1: %2").arg(request.path, reason.what()));
    return {.status = 500};
}

} // namespace standin
