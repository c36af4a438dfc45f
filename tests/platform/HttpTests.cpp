/*
 * Runs the HTTP client against a small server in the same thread and checks results, progress and
 * the moment callbacks run. Each test starts a request, lets Serve answer it, then takes the
 * result with Response. Both wait by running the event loop, without which neither side would
 * move. PendingWork must count a request until its callback is over.
 */
#include "engine/PendingWork.h"
#include "platform/LocalHttp.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gmock/gmock.h>

using namespace platform;
using Result = HttpResponse::Result;

namespace {

class HttpClient : public testing::Test {
protected:
    HttpClient()
    {
        server.listen(QHostAddress::LocalHost);
        // The port is known only after listen(). The query holds a word that must not turn up in
        // error texts.
        url = QString("http://127.0.0.1:%1/path?deviceId=secret").arg(server.serverPort());
    }

    // Answers the next request once it has arrived up to its last bytes, and gives it back.
    QByteArray Serve(const QByteArray& answer, const QByteArray& requestEnd = "\r\n\r\n")
    {
        QByteArray request;
        // If no connection comes in time, the caller gets an empty request.
        if (!QTest::qWaitFor([this] { return server.hasPendingConnections(); }))
            return request;
        QTcpSocket* socket = server.nextPendingConnection();
        // Each check adds the bytes that have arrived since the last one. The end must be the
        // request's very last bytes, so a POST has to name its body as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return (request += socket->readAll()).endsWith(requestEnd); }));
        socket->write(answer);
        socket->disconnectFromHost();
        return request;
    }

    static QByteArray Answer(const QByteArray& status, const QByteArray& body)
    {
        // The length is 4 whatever the body, so bodies have four letters. The two letters of "cu"
        // break off halfway, which the client must report as a broken connection.
        return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: 4\r\n\r\n" + body;
    }

    HttpResponse Response()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return response.has_value(); }));
        // Empties the store as it takes the response, so the next wait cannot end on an old one.
        return std::exchange(response, {}).value();
    }

    QTcpServer server;
    QUrl url;
    QObject owner;
    LocalHttp http;
    std::optional<HttpResponse> response;
    Http::OnDone keep = [this](const HttpResponse& arrived) { response = arrived; };
};

TEST_F(HttpClient, GetsABodyAndReportsProgress)
{
    double progress = 0;
    http.Get(url, &owner, keep, [&](double part) { progress = part; });
    EXPECT_EQ(PendingWork::Count(), 1);

    EXPECT_TRUE(Serve(Answer("200 OK", "pong")).startsWith("GET /path?deviceId=secret "));

    const HttpResponse got = Response();
    EXPECT_TRUE(got.Succeeded());
    EXPECT_EQ(got.body, "pong");
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(PendingWork::Count(), 0);
}

TEST_F(HttpClient, PostsTheBodyAndHeadersAsGiven)
{
    http.Post(url, {{"Content-Type", "application/json"}, {"Authorization", "key=k"}}, "{\"a\":1}", &owner, keep);

    const QByteArray request = Serve(Answer("200 OK", "done"), "\r\n\r\n{\"a\":1}");

    EXPECT_TRUE(request.startsWith("POST /path"));
    EXPECT_TRUE(request.contains("\r\nAuthorization: key=k\r\n"));
    EXPECT_TRUE(Response().Succeeded());
}

TEST_F(HttpClient, TellsAnErrorStatusFromABrokenConnection)
{
    // The cut-off answer began with 200, yet its status must be 0: a status is given only with an
    // answer that arrived whole.
    const std::tuple<QByteArray, Result, int> cases[] = {
        {Answer("404 Not Found", "nope"), Result::ProtocolError, 404},
        {Answer("503 Busy", "wait"), Result::ProtocolError, 503},
        {Answer("200 OK", "cu"), Result::ConnectionError, 0},
    };
    for (const auto& [answer, result, status] : cases) {
        SCOPED_TRACE(answer.toStdString());
        http.Get(url, &owner, keep);
        Serve(answer);

        const HttpResponse got = Response();
        EXPECT_EQ(got.result, result);
        EXPECT_EQ(got.status, status);
        EXPECT_FALSE(got.error.isEmpty() || got.error.contains("secret"));
    }
}

TEST_F(HttpClient, ADeadPortAndALocalFileFailAfterTheCallHasReturned)
{
    server.close();
    for (const QUrl& bad : {url, QUrl("file:///etc/passwd"), QUrl("qrc:/assets/settings/settings.json"), QUrl()}) {
        http.Get(bad, &owner, keep);

        // Nothing may have arrived yet, since a caller must be able to finish its own work before
        // the callback runs, even when the failure is known at once.
        EXPECT_FALSE(response);
        EXPECT_EQ(Response().result, Result::ConnectionError) << bad.toString().toStdString();
    }
}

TEST_F(HttpClient, ACallbackIsDroppedWithItsOwner)
{
    auto gone = std::make_unique<QObject>();
    http.Get(url, gone.get(), [](const HttpResponse&) { ADD_FAILURE(); });
    gone.reset();
    Serve(Answer("200 OK", "late"));

    // A second, complete round gives the first callback time to run if it had not been dropped.
    http.Get(url, &owner, keep);
    Serve(Answer("200 OK", "next"));

    EXPECT_EQ(Response().body, "next");
}

TEST_F(HttpClient, ACallbackThatThrowsDoesNotEndTheApp)
{
    http.Get(url, &owner, [this](const HttpResponse& arrived) {
        // Kept before the throw, so that Response still has something to find.
        keep(arrived);
        throw std::runtime_error("the disk is full");
    });
    Serve(Answer("200 OK", "pong"));

    EXPECT_EQ(Response().body, "pong");
    // The count must fall even though the callback left by an exception; otherwise the request
    // would seem to run for ever.
    EXPECT_EQ(PendingWork::Count(), 0);
}

} // namespace
