#include "shell/push/PushNotifManager.h"

#include "engine/Log.h"
#include "platform/Lifecycle.h"
#include "platform/reminders/NotificationScheduler.h"
#include "shell/push/FirebaseManager.h"
#include "shell/push/FirebasePushNotif.h"

void PushNotifManager::OnCreated()
{
    notifService = std::make_unique<FirebasePushNotif>();
    notifService->Init();

    connect(platform::Lifecycle::Instance, &platform::Lifecycle::FocusChanged, this, [this](bool hasFocus) {
        if (hasFocus)
            RemoveAllPushNotifications();
    });
}

void PushNotifManager::NewNotif(const QString& title, const QString& content, const QString& userToken,
                                const PushNotifAction& pushNotifAction, const QString& iconUrl)
{
    if (!userToken.isEmpty() && userToken != FirebaseManager::instance->CurrentToken)
        notifService->NewNotif(title, content, userToken, pushNotifAction, iconUrl);
}

void PushNotifManager::RemoveAllPushNotifications()
try {
    platform::NotificationScheduler::Instance->ClearTray();
} catch (const std::exception& exception) {
    Log::Error(QString("RemoveAllPushNotifications exception: ") + exception.what());
}
