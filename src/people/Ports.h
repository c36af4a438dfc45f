#pragma once

// What the people layer needs from the device, which app/ connects.

#include "engine/Owner.h"
#include "engine/Port.h"

#include <QImage>

#include <functional>

namespace peopleports {

// The device's pictures, from which the player may take a profile photo.
class Gallery {
public:
    virtual ~Gallery() = default;

    // Calls back on the main thread with the picture chosen, unless the player chose none or the owner has gone.
    virtual void PickPicture(Owner /*owner*/, std::function<void(const QImage&)> /*picked*/) {}
};

inline Port<Gallery> gallery;

} // namespace peopleports
