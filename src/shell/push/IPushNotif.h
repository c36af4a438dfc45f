#pragma once

#include "shell/push/PushNotifAction.h"

#include <QString>

// Sends a push to another player's device, whose token is the userId.
class IPushNotif {
public:
    virtual ~IPushNotif() = default;

    virtual void NewNotif(const QString& title, const QString& content, const QString& userId,
                          const PushNotifAction& pushNotifAction, const QString& iconUrl)
        = 0;
    virtual void Init() = 0;
};
