#pragma once

#include "shell/push/IPushNotif.h"

#include <QObject>

// Posts each push to the push service's send endpoint. A failure is only logged.
class FirebasePushNotif final : public QObject, public IPushNotif {
public:
    void NewNotif(const QString& title, const QString& content, const QString& userId,
                  const PushNotifAction& pushNotifAction, const QString& iconUrl) override;
    // Every post stands alone, so there is nothing to set up.
    void Init() override {}
};
