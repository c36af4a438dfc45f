#pragma once

// What the people layer needs from the device, which app/ connects.

#include "engine/Owner.h"
#include "engine/Port.h"

#include <QByteArray>

#include <functional>

namespace peopleports {

// The device's pictures, from which the player may take a profile photo.
class Gallery {
public:
    virtual ~Gallery() = default;

    // Lets the player choose a picture, and calls back on the main thread with it made a profile photo
    // (`UI_RegisterLoginPanel::Photo`). Calls nothing when the player chose none, the choice holds no picture or the
    // owner has gone.
    virtual void PickPicture(Owner /*owner*/, std::function<void(const QByteArray& photo)> /*picked*/) {}
};

inline Port<Gallery> gallery;

} // namespace peopleports
