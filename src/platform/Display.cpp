#include "platform/Display.h"

#include "platform/DesktopBus.h"

namespace platform {

void LocalDisplay::KeepAwake()
{
    // The desktop forgets this when the process ends.
    TellDesktop("org.freedesktop.ScreenSaver", "Inhibit", {"Pimora", "A game is being played"});
}

} // namespace platform
