#pragma once

#include "appdriver/StageDriver.h"

#include <QJsonObject>
#include <QTemporaryDir>

class Application;
class FakeUrlOpener;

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

    QString ProfilePath() const { return m_profile.path(); }
    bool HasQuit() const;
    QStringList OpenedUrls() const;

    // Overrides of the build's settings, read at each start.
    QJsonObject settings;

private:
    QTemporaryDir m_profile;
    FakeUrlOpener* m_urlOpener = nullptr;
    std::unique_ptr<platform::LocalPlatform> m_platform;
    std::unique_ptr<Application> m_application;
};
