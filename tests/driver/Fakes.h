#pragma once

// Platform services for tests, to be given to LocalPlatform. The life cycle needs no fake: a plain platform::Lifecycle
// raises what it is told to and quits without ending the process.

#include "platform/Http.h"
#include "platform/UrlOpener.h"

#include <QStringList>
#include <deque>

// Opens nothing, and remembers what it would have opened.
class FakeUrlOpener final : public platform::UrlOpener {
public:
    QStringList opened;

private:
    bool Launch(const QUrl& url) override
    {
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    }
};

// Sends nothing. A request stays open until the test answers it, if it ever does.
class FakeHttp final : public platform::Http {
public:
    struct Call {
        platform::HttpRequest request;
        OnDone answer;
        OnProgress reportProgress;
    };

    // A deque, because an answer may start the next request while its own call is in use.
    std::deque<Call> calls;

private:
    void Send(const platform::HttpRequest& request, OnDone onDone, OnProgress onProgress) override
    {
        calls.push_back({request, std::move(onDone), std::move(onProgress)});
    }
};
