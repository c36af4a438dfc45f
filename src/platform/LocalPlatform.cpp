/*
 * Builds the platform in the order of its members: settings, profile, device, preferences, data
 * folder and last the services. The substitutes are moved in, then the constructor's body gives
 * each slot that is still null its local implementation. Destruction runs the other way, so the
 * services go while the profile and preferences still exist.
 */
#include "platform/LocalPlatform.h"

#include "platform/LocalHttp.h"
#include "platform/LocalLifecycle.h"
#include "platform/adverts/SampleAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/audio/LocalAudio.h"
#include "platform/google/LocalGoogleSignIn.h"
#include "platform/push/MailboxPushMessaging.h"
#include "platform/reminders/LocalNotificationScheduler.h"
#include "platform/texts/LocalTextMessages.h"
#include "platform/webview/LocalWebBrowser.h"

namespace platform {
namespace {

template <typename Local, typename Service>
void DefaultTo(std::unique_ptr<Service>& service, const auto&... arguments)
{
    // With a substitute in place, the local class is never constructed.
    if (!service)
        service = std::make_unique<Local>(arguments...);
}

} // namespace

LocalPlatform::LocalPlatform(const QString& profilePath, const QJsonObject& settingOverrides, Services substitutes)
    : m_settings(settingOverrides)
    , m_profile(profilePath)
    , m_services(std::move(substitutes))
{
    DefaultTo<LocalLifecycle>(m_services.lifecycle);
    DefaultTo<LocalUrlOpener>(m_services.urlOpener);
    DefaultTo<LocalHttp>(m_services.http);
    DefaultTo<LocalDisplay>(m_services.display);
    DefaultTo<LocalAudio>(m_services.audio);
    DefaultTo<LocalAnalytics>(m_services.analytics, m_profile.Root());
    DefaultTo<LocalNotificationScheduler>(m_services.notifications, m_profile.Root());
    DefaultTo<LocalOtherApps>(m_services.otherApps);
    DefaultTo<SampleAdNetwork>(m_services.adNetwork);
    DefaultTo<MailboxPushMessaging>(m_services.pushMessaging);
    DefaultTo<LocalWebBrowser>(m_services.webBrowser, m_dataFolder.Subfolder("browser"));
    DefaultTo<LocalSoftKeyboard>(m_services.softKeyboard);
    DefaultTo<LocalTextMessages>(m_services.textMessages);
    // The arguments are evaluated even when a substitute is present, so this setting must be a
    // text in every case, or GetString throws.
    DefaultTo<LocalGoogleSignIn>(m_services.googleSignIn, QUrl(m_settings.GetString("GoogleAccountsUrl")));
}

} // namespace platform
