#pragma once

#include "appdriver/StageDriver.h"

#include <QTemporaryDir>

class Stage;

namespace platform {
class LocalPlatform;
}

// An empty stage with no app on it, for showing a piece of QML on its own.
class KitDriver : public StageDriver {
public:
    explicit KitDriver(TestEngine& engine);
    ~KitDriver();

    // Shows an item in place of the last one. Source text needs no imports for Qt Quick, its layouts or the kit.
    QQuickItem& Show(const QUrl& file);
    QQuickItem& Show(const QByteArray& source);

    // A new stage on the same device.
    void Restart();

private:
    QTemporaryDir m_folder;
    int m_sourceCount = 0;
    std::unique_ptr<platform::LocalPlatform> m_platform;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<QQuickItem> m_item;
};
