#pragma once

#include "platform/Lifecycle.h"

class QWindow;

namespace platform {

// The desktop's version of a phone's life cycle: a minimised window is a paused app, and Quit ends the event loop.
class LocalLifecycle final : public Lifecycle {
public:
    LocalLifecycle();

private:
    void Watch(QWindow* window);
    void OnWindowStateChanged(Qt::WindowState state);
};

} // namespace platform
