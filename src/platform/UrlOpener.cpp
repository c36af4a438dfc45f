#include "platform/UrlOpener.h"

#include "engine/Log.h"
#include "platform/Settings.h"

#include <QDesktopServices>

namespace platform {
namespace {

// The schemes of the build's own store links, such as its rating page, which may belong to the store's app.
QStringList StoreSchemes()
{
    QStringList schemes;
    if (Settings::Instance) {
        for (const char* setting : {"StoreRatingLink", "StorePageLink"})
            schemes << QUrl(Settings::Instance->GetString(setting)).scheme();
    }
    schemes.removeAll("");
    return schemes;
}

// A page on the web, a message or a call, or the build's store. Any other scheme may reach a file, a share, a shell
// or some other app of this device. QUrl reads a scheme in lower case.
bool IsAllowed(const QUrl& url)
{
    static const QStringList webSchemes{"http", "https"};
    static const QStringList addressSchemes{"mailto", "sms", "tel"};
    if (!url.isValid() || url.isRelative())
        return false;
    if (webSchemes.contains(url.scheme()))
        return !url.host().isEmpty();
    return addressSchemes.contains(url.scheme()) || StoreSchemes().contains(url.scheme());
}

} // namespace

bool UrlOpener::Open(const QString& link)
{
    const QUrl url(link.trimmed());
    if (IsAllowed(url) && Launch(url))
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
