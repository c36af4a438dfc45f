/*
 * Turns a posted JSON object into a message without failing on what is missing, which leaves its
 * part empty or absent.
 */
#include "platform/push/PushMessage.h"

namespace platform {

PushMessage PushMessage::FromJson(const QJsonObject& json)
{
    PushMessage message{.from = json["from"].toString(), .link = json["link"].toString()};

    if (const QJsonValue shown = json["notification"]; shown.isObject()) {
        message.notification = {.title = shown["title"].toString(), .body = shown["body"].toString()};
        // Stays nullopt without a text here, so that no channel differs from an empty one.
        if (const QJsonValue channel = shown["android_channel_id"]; channel.isString())
            message.notification->androidChannelId = channel.toString();
    }

    const QJsonObject data = json["data"].toObject();
    // A number such as 5 becomes an empty text, but its key is kept.
    for (const QString& key : data.keys())
        message.data[key] = data[key].toString();
    return message;
}

} // namespace platform
