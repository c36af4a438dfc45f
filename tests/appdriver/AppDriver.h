#pragma once

#include "appdriver/StageDriver.h"
#include "driver/FakeTextMessages.h"
#include "driver/FakeWebBrowser.h"
#include "driver/Fakes.h"

#include <QJsonObject>
#include <QTemporaryDir>

class Application;

namespace platform {
class LocalPlatform;
}

// The whole app in this process, with its real views, on a device of its own.
class AppDriver : public StageDriver {
public:
    explicit AppDriver(TestEngine& engine);
    ~AppDriver();

    void Start();

    // Ends the app as the system would. The device, and so all that the app has saved, stays for the next start.
    void Stop();
    void Restart();

    // What the running app has asked of the device since its start.
    FakeAudio& Audio() const { return dynamic_cast<FakeAudio&>(*platform::Audio::Instance); }
    FakeAnalytics& Analytics() const { return dynamic_cast<FakeAnalytics&>(*platform::Analytics::Instance); }
    FakeAdNetwork& Adverts() const { return dynamic_cast<FakeAdNetwork&>(*platform::AdNetwork::Instance); }
    FakeWebBrowser& Browser() const { return dynamic_cast<FakeWebBrowser&>(*platform::WebBrowser::Instance); }
    platform::PushMessaging& Push() const { return *platform::PushMessaging::Instance; }
    FakeOtherApps& OtherApps() const { return dynamic_cast<FakeOtherApps&>(*platform::OtherApps::Instance); }
    FakeGoogleSignIn& Google() const { return dynamic_cast<FakeGoogleSignIn&>(*platform::GoogleSignIn::Instance); }
    FakeSoftKeyboard& Keyboard() const { return dynamic_cast<FakeSoftKeyboard&>(*platform::SoftKeyboard::Instance); }
    FakeTextMessages& Phone() const { return dynamic_cast<FakeTextMessages&>(*platform::TextMessages::Instance); }
    const std::map<int, platform::Notification>& Reminders() const
    {
        return dynamic_cast<FakeNotificationScheduler&>(*platform::NotificationScheduler::Instance).scheduled;
    }

    QString ProfilePath() const { return m_profile.path(); }
    QString DeviceId() const;
    bool HasQuit() const;
    QStringList OpenedUrls() const;

    // Overrides of the build's settings, read at each start.
    QJsonObject settings;

    // The loading scene lets only errors through the log. Unless this is set, Start opens the filter again, so that
    // TestEngine::Logged sees every line.
    bool keepsLogFilter = false;

    // From the next start the device takes its token and its pushes from the stand-in, and not from the test.
    bool usesPushMailbox = false;
    // With the mailbox: the message whose tap makes the next start, and only that one.
    std::optional<platform::PushMessage> tappedPush;

    // From the next start analytics go to the profile's files, as on a device, and Analytics() is not to be used.
    bool writesAnalytics = false;

    // From the next start pages run in the real browser, in real time: wait for them with TestEngine::WaitInRealTime.
    bool usesRealBrowser = false;

private:
    QTemporaryDir m_profile;
    FakeUrlOpener* m_urlOpener = nullptr;
    std::unique_ptr<platform::LocalPlatform> m_platform;
    std::unique_ptr<Application> m_application;
};
