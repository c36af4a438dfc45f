#include "platform/LocalLifecycle.h"

#include <QGuiApplication>
#include <QWindow>

namespace platform {

LocalLifecycle::LocalLifecycle()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { SetFocus(state == Qt::ApplicationActive); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &LocalLifecycle::Watch);

    // A phone pauses an app before it ends it, and that is when the app saves. Closing the window does the same.
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] {
        SetPaused(true);
        Quit();
    });

    // Queued, because an exit before the event loop runs would be forgotten.
    connect(
        this, &Lifecycle::Quitting, this, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

void LocalLifecycle::Watch(QWindow* window)
{
    if (window)
        connect(window, &QWindow::windowStateChanged, this, &LocalLifecycle::OnWindowStateChanged,
                Qt::UniqueConnection);
}

void LocalLifecycle::OnWindowStateChanged(Qt::WindowState state)
{
    SetPaused(state == Qt::WindowMinimized);
}

} // namespace platform
