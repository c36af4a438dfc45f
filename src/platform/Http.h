#pragma once

#include "engine/Owner.h"
#include "engine/Publication.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <functional>

namespace platform {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method;
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
};

struct HttpResponse {
    enum class Result {
        Success,
        ConnectionError, // No whole answer came, or the URL is not http(s).
        ProtocolError,   // The server answered with a status of 400 or more.
    };

    bool Succeeded() const { return result == Result::Success; }

    Result result = Result::Success;
    int status = 0;
    QByteArray body;
    // Fit for the log: it never repeats the URL, whose query may hold the device identifier.
    QString error;
};

// The HTTP client. Callbacks run on the main thread, never before the call has returned, and are dropped with their
// owner.
class Http {
public:
    using OnDone = std::function<void(const HttpResponse&)>;
    // The part of the answer that has arrived, from 0 to 1.
    using OnProgress = std::function<void(double)>;

    static inline Http* Instance;

    virtual ~Http() = default;

    void Get(const QUrl& url, Owner owner, OnDone onDone, OnProgress onProgress = {});
    void Post(const QUrl& url, const HttpHeaders& headers, const QByteArray& body, Owner owner, OnDone onDone);

private:
    void Start(const HttpRequest& request, Owner owner, OnDone onDone, OnProgress onProgress);
    virtual void Send(const HttpRequest& request, OnDone onDone, OnProgress onProgress) = 0;

    Publication<Http> m_publication{Instance, this};
};

} // namespace platform
