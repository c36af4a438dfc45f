#pragma once

#include "shell/banners/StripNotice.h"

// A push message that came while the app was running, on the strip as a device's tray would show it, with its title
// and body as they were sent. Its links open only when the player taps it, and then it leaves. No timer ends it.
class PushNotice : public StripNotice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by FirebaseManager")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString body MEMBER m_body CONSTANT)

public:
    PushNotice(QString title, QString body, QStringList links);

    Q_INVOKABLE void Clicked();

private:
    QString m_title;
    QString m_body;
    QStringList m_links;
};
