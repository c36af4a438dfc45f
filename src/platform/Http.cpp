/*
 * Wraps both callbacks of a request before the subclass's Send sees them, so that an
 * implementation can call them without testing the owner. Get and Post only fill in the request,
 * and both go through Start.
 */
#include "platform/Http.h"

#include "engine/Log.h"

namespace platform {
namespace {

template <typename Argument>
std::function<void(Argument)> WhileAlive(Owner owner, std::function<void(Argument)> callback)
{
    return [owner, callback = std::move(callback)](Argument argument) {
        // The caller is one of Qt's signals, through which nothing may be thrown.
        try {
            // Tested when the answer comes, not when the request starts. An empty callback, such
            // as the progress of a Post, is skipped here too.
            if (owner && callback)
                callback(argument);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
    };
}

} // namespace

void Http::Get(const QUrl& url, Owner owner, OnDone onDone, OnProgress onProgress)
{
    Start({.method = "GET", .url = url}, owner, std::move(onDone), std::move(onProgress));
}

void Http::Post(const QUrl& url, const HttpHeaders& headers, const QByteArray& body, Owner owner, OnDone onDone)
{
    Start({.method = "POST", .url = url, .headers = headers, .body = body}, owner, std::move(onDone), {});
}

void Http::Start(const HttpRequest& request, Owner owner, OnDone onDone, OnProgress onProgress)
{
    Send(request, WhileAlive(owner, std::move(onDone)), WhileAlive(owner, std::move(onProgress)));
}

} // namespace platform
