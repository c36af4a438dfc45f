#include "platform/UrlOpener.h"

#include "engine/Log.h"

#include <QDesktopServices>

namespace platform {
namespace {

// Stores and messengers have schemes of their own, so the good ones cannot be listed. What a desktop keeps for its
// own files (trash:, admin:, man:) names no host.
bool LeadsAway(const QUrl& url)
{
    static const QStringList addressSchemes{"mailto", "sms", "tel"};
    static const QStringList localSchemes{"content", "data", "file", "javascript", "qrc"};
    if (!url.isValid() || url.isRelative() || localSchemes.contains(url.scheme()))
        return false;
    return !url.host().isEmpty() || addressSchemes.contains(url.scheme());
}

} // namespace

bool UrlOpener::Open(const QString& link)
{
    const QUrl url(link.trimmed());
    if (LeadsAway(url) && Launch(url))
        return true;

    // The rest of a link may hold a token or an address.
    Log::Warning(QString("A link with the scheme \"%1\" was not opened").arg(url.scheme()));
    return false;
}

bool LocalUrlOpener::Launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform
