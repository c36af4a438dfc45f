#pragma once

#include "shell/reminders/ILocalNotif.h"

// Gives reminders their look and hands them to the platform's scheduler.
class AndroidLocalNotif final : public ILocalNotif {
public:
    void CreateNotification(int id, Seconds delay, const QString& header, const QString& body) override;
    void CancelAllNotifications() override;
};
