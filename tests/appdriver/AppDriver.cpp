#include "appdriver/AppDriver.h"

#include "app/Application.h"
#include "driver/Fakes.h"
#include "platform/LocalPlatform.h"

AppDriver::AppDriver(TestEngine& engine)
    : StageDriver(engine)
{
}

AppDriver::~AppDriver()
{
    Stop();
}

void AppDriver::Start()
{
    auto urlOpener = std::make_unique<FakeUrlOpener>();
    m_urlOpener = urlOpener.get();
    m_platform = std::make_unique<platform::LocalPlatform>(
        ProfilePath(), settings,
        platform::Services{.lifecycle = std::make_unique<platform::Lifecycle>(), .urlOpener = std::move(urlOpener)});
    m_application = std::make_unique<Application>();
    Attach();
}

void AppDriver::Stop()
{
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

bool AppDriver::HasQuit() const
{
    return !m_platform || platform::Lifecycle::Instance->IsQuitting();
}

QStringList AppDriver::OpenedUrls() const
{
    return m_urlOpener ? m_urlOpener->opened : QStringList();
}
