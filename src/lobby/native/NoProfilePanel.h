#pragma once

#include "ui/stage/ViewObject.h"

// Says for a moment that the tapped player has no profile, and then fades away.
class NoProfilePanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a native game's bridge")
    Q_PROPERTY(double opacity MEMBER m_opacity NOTIFY opacityChanged)

public:
    NoProfilePanel()
        : ViewObject(Layer::GameWindows)
    {
    }

signals:
    void opacityChanged();

private:
    void OnCreated() override;

    double m_opacity = 1;
};
