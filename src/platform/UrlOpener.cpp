#include "platform/UrlOpener.h"

#include "engine/Log.h"
#include "platform/Settings.h"

#include <QDesktopServices>
#include <QRegularExpression>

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

QString UrlOpener::SchemeForLog(const QString& link)
{
    // What QUrl takes for the scheme of a link without one can be a host name, or a word as long as the link.
    static const QRegularExpression plainScheme(QRegularExpression::anchoredPattern("[a-z][a-z0-9+-]{0,31}"));
    const QString scheme = QUrl(link.trimmed()).scheme();
    return plainScheme.match(scheme).hasMatch() ? scheme : QString();
}

bool UrlOpener::Open(const QString& link)
{
    const QUrl url(link.trimmed());
    if (link.size() <= LongestLink && IsAllowed(url) && Launch(url))
        return true;

    // The rest of a link may hold a token or an address.
    if (const QString scheme = SchemeForLog(link); !scheme.isEmpty())
        Log::Warning(QString("A link with the scheme \"%1\" was not opened").arg(scheme));
    else
        Log::Warning("A link without a scheme that can be read was not opened");
    return false;
}

bool LocalUrlOpener::Launch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform
