#pragma once

#include <QJsonObject>
#include <QMap>

#include <optional>

namespace platform {

struct PushMessage {
    // The part that a device shows in its tray.
    struct Notification {
        QString title;
        QString body;
        std::optional<QString> androidChannelId;
    };

    // Reads the members as they are posted to the push service. Whatever is not a text reads as the empty one.
    static PushMessage FromJson(const QJsonObject& json);

    QString from;
    QString link;
    std::optional<Notification> notification;
    QMap<QString, QString> data;
    // The player tapped it in the tray, rather than the app being handed it while it ran.
    bool tapped = false;
};

} // namespace platform
