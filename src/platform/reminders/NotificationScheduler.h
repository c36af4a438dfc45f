#pragma once

#include "engine/Clock.h"

#include <QString>

namespace platform {

struct Notification {
    int id = 0;
    Seconds delay{};
    QString title;
    QString message;
    QString ticker;
    bool sound = false;
    bool vibration = false;
    bool light = false;
    QString smallIcon;
    quint32 smallIconColor = 0; // 0xAARRGGBB
    QString largeIcon;
};

// Shows the app's own notifications on the device at a later time. Any call may throw Failure.
class NotificationScheduler {
public:
    static inline NotificationScheduler* Instance;

    virtual ~NotificationScheduler() = default;

    // Replaces the one with the same identifier.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;

    // Takes away whatever the app is showing in the tray, and leaves the schedule alone.
    virtual void ClearTray() = 0;

private:
    Publication<NotificationScheduler> m_publication{Instance, this};
};

} // namespace platform
