#pragma once

#include "ui/stage/ViewObject.h"

// Holds every touch off the screen while a phase waits to begin, so that nothing is tapped under an overlay that is
// about to show. It draws nothing.
class ScreenDeactivator : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a tutorial phase")

public:
    ScreenDeactivator()
        : ViewObject(Layer::Tutorial)
    {
        SetActive(false);
    }
};
