#include "shell/reminders/AndroidLocalNotif.h"

#include "engine/Log.h"
#include "platform/reminders/NotificationScheduler.h"

#include <QColor>

using platform::NotificationScheduler;

void AndroidLocalNotif::CreateNotification(int id, Seconds delay, const QString& header, const QString& body)
try {
    const auto orBlank = [](const QString& text) { return text.isEmpty() ? QString(" ") : text; };
    NotificationScheduler::Instance->Schedule({.id = id,
                                               .delay = delay,
                                               .title = orBlank(header),
                                               .message = orBlank(body),
                                               .sound = true,
                                               .vibration = false,
                                               .light = true,
                                               .smallIcon = "bell",
                                               .smallIconColor = QColor::fromRgbF(0.26F, 0.54F, 1).rgba(),
                                               .largeIcon = "app_icon"});
} catch (const std::exception& exception) {
    Log::Exception(exception);
}

void AndroidLocalNotif::CancelAllNotifications()
try {
    NotificationScheduler::Instance->CancelAll();
} catch (const std::exception& exception) {
    Log::Exception(exception);
}
