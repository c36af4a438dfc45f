#pragma once

#include "engine/Tween.h"

#include <cmath>
#include <numbers>

// A scale that springs out from 1 by up to `strength`, swings about 1 and comes to rest there.
inline Tween PunchTween(double strength, Seconds duration, std::function<void(double)> setScale)
{
    constexpr double SwingsPerSecond = 10;
    const double swings = std::floor(SwingsPerSecond * duration.count());
    return {.duration = duration, .ease = QEasingCurve::Linear, .onUpdate = [=](double progress) {
                setScale(1 + strength * (1 - progress) * std::sin(std::numbers::pi * swings * progress));
            }};
}
