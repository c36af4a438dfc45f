#include "platform/LocalHttp.h"

#include "engine/PendingWork.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace platform {
namespace {

using Result = HttpResponse::Result;

// A transfer that has stalled must end some time, or its picture could never be asked for again.
constexpr std::chrono::milliseconds LongestSilence = std::chrono::seconds(60);
constexpr int FirstErrorStatus = 400;

QNetworkRequest ToNetworkRequest(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    result.setTransferTimeout(LongestSilence.count());
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    // A header may hold a key, which a redirect must not carry to another server.
    if (!request.headers.isEmpty())
        result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return result;
}

HttpResponse ResponseOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= FirstErrorStatus)
        return {Result::ProtocolError, status, reply.readAll(), QString("HTTP status %1").arg(status)};
    if (reply.error() != QNetworkReply::NoError) {
        const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
        return {.result = Result::ConnectionError, .error = name};
    }
    return {.status = status, .body = reply.readAll()};
}

} // namespace

void LocalHttp::Send(const HttpRequest& request, OnDone onDone, OnProgress onProgress)
{
    // Qt would as gladly read file: and qrc: URLs, and many of ours come from a server.
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        const HttpResponse refusal{.result = Result::ConnectionError, .error = "Not an HTTP URL"};
        QMetaObject::invokeMethod(this, std::bind(std::move(onDone), refusal), Qt::QueuedConnection);
        return;
    }

    QNetworkReply* reply = request.method == "POST" ? Network().post(ToNetworkRequest(request), request.body)
                                                    : Network().get(ToNetworkRequest(request));
    connect(reply, &QNetworkReply::downloadProgress, this, [onProgress](qint64 received, qint64 total) {
        if (total > 0)
            onProgress(static_cast<double>(received) / static_cast<double>(total));
    });
    connect(reply, &QNetworkReply::finished, this, [reply, onDone, work = std::optional(PendingWork())]() mutable {
        reply->deleteLater();
        onDone(ResponseOf(*reply));
        // Now, since the reply may be deleted much later.
        work.reset();
    });
}

// Made on first use, since it loads plug-ins and starts a thread.
QNetworkAccessManager& LocalHttp::Network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}

} // namespace platform
