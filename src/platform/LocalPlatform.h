#pragma once

#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Http.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "platform/adverts/AdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/Audio.h"
#include "platform/google/GoogleSignIn.h"
#include "platform/keyboard/SoftKeyboard.h"
#include "platform/push/PushMessaging.h"
#include "platform/reminders/NotificationScheduler.h"
#include "platform/sharing/OtherApps.h"
#include "platform/texts/TextMessages.h"
#include "platform/webview/WebBrowser.h"

#include <memory>

namespace platform {

// The services that reach outside the profile folder. Whichever is left null gets its local implementation.
struct Services {
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<Http> http;
    std::unique_ptr<Display> display;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<NotificationScheduler> notifications;
    std::unique_ptr<OtherApps> otherApps;
    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<PushMessaging> pushMessaging;
    std::unique_ptr<WebBrowser> webBrowser;
    std::unique_ptr<SoftKeyboard> softKeyboard;
    std::unique_ptr<TextMessages> textMessages;
    std::unique_ptr<GoogleSignIn> googleSignIn;
};

// Owns every platform service; each is reached through its Instance for as long as this lives.
class LocalPlatform {
public:
    // Throws Failure when the profile cannot be used or a setting has the wrong type.
    explicit LocalPlatform(const QString& profilePath, const QJsonObject& settingOverrides = {},
                           Services substitutes = {});

private:
    Settings m_settings;
    Profile m_profile;
    Device m_device{m_profile};
    Preferences m_preferences{m_profile};
    DataFolder m_dataFolder{m_profile.DataPath()};
    Services m_services;
};

} // namespace platform
