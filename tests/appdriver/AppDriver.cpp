/*
 * Builds the app on fakes of the device's services and takes it down again, as often as a test
 * likes, over one profile folder. Start makes the fakes, gives them to the platform, makes the
 * Application on top and ticks once to load the first scene. Stop takes these down in the reverse
 * order.
 */
#include "appdriver/AppDriver.h"

#include "app/Application.h"
#include "platform/LocalPlatform.h"
#include "platform/push/MailboxPushMessaging.h"

#include <QThread>

AppDriver::AppDriver(TestEngine& engine)
    : StageDriver(engine)
{
}

AppDriver::~AppDriver()
{
    Stop();

    // The browser's own threads may still be writing its cache, and QTemporaryDir would warn of that.
    m_profile.setAutoRemove(false);
    // Up to 20 tries with 50 ms after each, so about a second of waiting. What still cannot be
    // removed is left behind.
    for (int tries = 0; tries < 20 && !QDir(ProfilePath()).removeRecursively(); ++tries)
        QThread::msleep(50);
}

void AppDriver::Start()
{
    auto urlOpener = std::make_unique<FakeUrlOpener>();
    // The platform takes ownership below, so this bare pointer is good only until Stop, which
    // clears it.
    m_urlOpener = urlOpener.get();
    platform::Services fakes;
    fakes.lifecycle = std::make_unique<platform::Lifecycle>();
    fakes.urlOpener = std::move(urlOpener);
    fakes.display = std::make_unique<FakeDisplay>();
    fakes.audio = std::make_unique<FakeAudio>();
    if (!writesAnalytics)
        fakes.analytics = std::make_unique<FakeAnalytics>();
    fakes.notifications = std::make_unique<FakeNotificationScheduler>();
    fakes.otherApps = std::make_unique<FakeOtherApps>();
    fakes.adNetwork = std::make_unique<FakeAdNetwork>();
    fakes.softKeyboard = std::make_unique<FakeSoftKeyboard>();
    fakes.textMessages = std::make_unique<FakeTextMessages>();
    fakes.googleSignIn = std::make_unique<FakeGoogleSignIn>();
    if (!usesRealBrowser)
        fakes.webBrowser = std::make_unique<FakeWebBrowser>();
    if (usesPushMailbox)
        fakes.pushMessaging = std::make_unique<platform::MailboxPushMessaging>(std::exchange(tappedPush, {}));
    else
        fakes.pushMessaging = std::make_unique<FakePushMessaging>();
    m_platform = std::make_unique<platform::LocalPlatform>(ProfilePath(), settings, std::move(fakes));
    m_application = std::make_unique<Application>();

    m_engine.loop.Tick(); // loads the first scene
    // This follows the tick because the loading scene narrows the filter.
    if (!keepsLogFilter)
        Log::SetFilter(LogType::Log);
    Attach();
}

void AppDriver::Stop()
{
    // Makes a second Stop harmless, such as the destructor's after a test has stopped the app
    // itself.
    if (!m_platform)
        return;
    platform::Lifecycle::Instance->Quit();
    m_application.reset();
    m_platform.reset();
    m_urlOpener = nullptr;
}

void AppDriver::Restart()
{
    Stop();
    m_engine.Settle();
    Start();
}

// Also works while the app is stopped, by reading the profile through a temporary Device.
QString AppDriver::DeviceId() const
{
    // A second Device would take the running app's place as the instance.
    return m_platform ? platform::Device::Instance->UniqueIdentifier()
                      : platform::Device(platform::Profile(ProfilePath())).UniqueIdentifier();
}

bool AppDriver::HasQuit() const
{
    return !m_platform || platform::Lifecycle::Instance->IsQuitting();
}

QStringList AppDriver::OpenedUrls() const
{
    return m_urlOpener ? m_urlOpener->opened : QStringList();
}
