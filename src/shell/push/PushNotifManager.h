#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "shell/push/IPushNotif.h"

#include <memory>

// The front through which screens notify another player's device. It also clears the app's notifications from the tray
// whenever the player comes back. It outlives every scene.
class PushNotifManager : public SceneObject {
public:
    static inline PushNotifManager* instance = nullptr;

    // Sends nothing to a player who has no token, or to this device. The caller is not told the outcome.
    void NewNotif(const QString& title, const QString& content, const QString& userToken,
                  const PushNotifAction& pushNotifAction, const QString& iconUrl = {});
    void RemoveAllPushNotifications();

private:
    void OnCreated() override;

    std::unique_ptr<IPushNotif> notifService;
    Publication<PushNotifManager> m_publication{instance, this};
};
