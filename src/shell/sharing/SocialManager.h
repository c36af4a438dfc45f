#pragma once

#include <QString>

// Hands work to the other apps on the device. Nothing here throws, or says whether an app took it.
class SocialManager {
public:
    // Without a package name the player chooses the app.
    static void shareWithApps(const QString& subject, const QString& body, const QString& packageName = {});
    static void sendEmail(const QString& address, const QString& subject, const QString& body);
    static bool appIsInstalled(const QString& packageName);
    static void followInstagram(const QString& url);
    static void joinTelegramChannel(const QString& url);

    // A blank becomes "%20", because mail apps show a "+" as it stands.
    static QString myEscapeURL(const QString& text);
};
