#pragma once

#include "engine/DelayedCall.h"
#include "games/zelkor/ZelkorLogic.h"

// The points that a wrong answer costs, which drop off the card. It removes itself.
class NegativePointVfx : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz's screen")
    Q_PROPERTY(int negativePoint MEMBER m_negativePoint CONSTANT)

public:
    NegativePointVfx()
        : ViewObject(Layer::Embedded)
    {
    }

private:
    static constexpr auto Lifetime = 2s;

    void OnCreated() override
    {
        CallAfter(this, Lifetime, [this] { Destroy(); });
    }

    const int m_negativePoint = ZelkorLogic::config.negativePoint;
};
