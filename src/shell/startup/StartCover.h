#pragma once

#include "ui/stage/ViewObject.h"

// Hides the main scene for its first frame, while its windows settle.
class StartCover : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StartSequence")

public:
    StartCover()
        : ViewObject(Layer::LoadingOverlay)
    {
    }
};
