#pragma once

#include "engine/Event.h"

#include <QMap>
#include <QUrlQuery>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;

namespace standin {

struct WebRequest {
    QByteArray method; // "GET"
    QString path;
    QUrlQuery query;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct WebReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

// The stand-in's HTTP side, on loopback. A path given to it stands for itself and everything below it, and the longest
// one that fits a request wins.
class WebServer : public QObject {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    // Port 0 lets the system choose. Throws platform::Failure when the port cannot be had.
    explicit WebServer(quint16 port = 0);
    ~WebServer() override;

    QString Url(const QString& path = {}) const;

    void On(const QString& path, Handler handler) { m_routes[path] = std::move(handler); }

    Event<> Handled; // after each handler, before its reply leaves

    // What follows is for tests. Each control holds until Restore, which also answers what was held.

    void Answer(const QString& path, const WebReply& reply);
    void Fail(const QString& path, int status = 500) { Answer(path, {.status = status}); }
    void Hold(const QString& path) { m_heldPaths << path; }
    void Restore(const QString& path);

    // How many requests are being held whose senders still wait: the count for TestEngine::AllowPendingWork.
    int HeldCount() const;

    std::vector<WebRequest> Received(const QString& path = {}) const;

private:
    struct Exchange;
    using Routes = std::map<QString, Handler>;

    void Receive(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void AnswerWaiting();
    WebReply Handle(const WebRequest& request);

    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port;
    Routes m_routes;
    Routes m_substitutes;
    QStringList m_heldPaths;
    std::vector<std::unique_ptr<Exchange>> m_waiting;
    std::vector<WebRequest> m_received;
};

} // namespace standin
