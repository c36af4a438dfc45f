#pragma once

#include "engine/Clock.h"

#include <QString>

// Schedules the app's reminders on the device. Neither call throws.
class ILocalNotif {
public:
    virtual ~ILocalNotif() = default;

    // Replaces the reminder with the same identifier.
    virtual void CreateNotification(int id, Seconds delay, const QString& header, const QString& body) = 0;
    virtual void CancelAllNotifications() = 0;
};
