#pragma once

#include "engine/Clock.h"

#include <QString>

namespace platform {

// A sound that is built into the app: AudioClip{"click"} is made from the recipe assets/sounds/click.sox.
struct AudioClip {
    QString Path() const;
    // Zero when there is no such clip.
    Seconds Length() const;

    const char* name = "";
};

} // namespace platform

using platform::AudioClip;
