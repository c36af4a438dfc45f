#pragma once

#include "engine/Job.h"
#include "engine/Owner.h"

#include <QEasingCurve>

#include <functional>

// A number that moves from one value to another over time:
//
//     m_fill = StartTween(this, {.from = fill, .to = 1, .duration = 0.5s, .onUpdate = [this](double v) { SetFill(v);
//     }});
//
// It is for motion that logic depends on. Motion that is only decoration belongs in the view.
struct Tween {
    enum class Loop { Restart, Yoyo };
    static constexpr int Forever = -1;

    double from = 0;
    double to = 1;
    Seconds duration{}; // of one loop
    Seconds delay{};
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::function<void()> onStart; // when the delay is over
    std::function<void(double)> onUpdate;
    std::function<void()> onComplete; // never for a tween that was cancelled
};

// A tween goes on while its owner is inactive, and ends with its owner.
JobHandle StartTween(Owner owner, Tween tween);
void StopTweens(const QObject* owner);
