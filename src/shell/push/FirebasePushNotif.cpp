#include "shell/push/FirebasePushNotif.h"

#include "engine/Log.h"
#include "platform/Http.h"
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

using namespace platform;

void FirebasePushNotif::NewNotif(const QString& title, const QString& content, const QString& userId,
                                 const PushNotifAction& pushNotifAction, const QString& /*iconUrl*/)
{
    const HttpHeaders headers{
        {"Content-Type", "application/json"},
        {"Authorization", "key=" + Settings::Instance->GetString("PushServerKey").toUtf8()},
    };
    const nlohmann::ordered_json body{
        {"to", userId.toStdString()},
        {"notification",
         {{"body", content.toStdString()},
          {"title", title.toStdString()},
          {"sound", "notif"},
          {"android_channel_id", "pimora"}}},
        {"data",
         {{"place", std::to_string(static_cast<int>(pushNotifAction.place))},
          {"code", std::to_string(pushNotifAction.code)}}},
    };

    const QUrl endpoint(Settings::Instance->GetString("PushSendUrl"));
    Http::Instance->Post(endpoint, headers, QByteArray::fromStdString(body.dump()), this,
                         [](const HttpResponse& response) {
                             if (response.Succeeded())
                                 Log::Info(">>>>>>>>>>>>>>>OK");
                             else
                                 Log::Error("XXXXXXXXXXXXXXXX " + response.error);
                         });
}
