/*
 * Passes sharing, mail and links on to the platform's openers, building the mail link from escaped
 * parts.
 */
#include "shell/sharing/SocialManager.h"

#include "engine/Log.h"
#include "platform/UrlOpener.h"
#include "platform/sharing/OtherApps.h"

#include <QUrl>

using platform::OtherApps;
using platform::UrlOpener;

// The try block spans the whole body, so a failed share is logged and the caller carries on.
void SocialManager::shareWithApps(const QString& subject, const QString& body, const QString& packageName)
try {
    OtherApps::Instance->Share({subject, body, packageName});
} catch (const std::exception& exception) {
    Log::Exception(exception);
}

void SocialManager::sendEmail(const QString& address, const QString& subject, const QString& body)
{
    // Escaped too, so that an address cannot bring header fields of its own.
    const QString recipient = QString::fromLatin1(QUrl::toPercentEncoding(address, "@+"));
    // Escaping keeps the text from ending its own field: a subject "A & B" travels as
    // "A%20%26%20B".
    UrlOpener::Instance->Open("mailto:" + recipient + "?subject=" + myEscapeURL(subject)
                              + "&body=" + myEscapeURL(body));
}

bool SocialManager::appIsInstalled(const QString& packageName)
try {
    // An exception counts as not installed, so callers have only two answers to handle.
    return OtherApps::Instance->CanLaunch(packageName);
} catch (const std::exception&) {
    return false;
}

void SocialManager::followInstagram(const QString& url)
{
    UrlOpener::Instance->Open(url);
}

void SocialManager::joinTelegramChannel(const QString& url)
{
    UrlOpener::Instance->Open(url);
}

QString SocialManager::myEscapeURL(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
