/*
 * Runs two tweens side by side, dimming and scale, each writing its member and emitting the shared
 * signal.
 */
#include "shell/windows/PopupAnimation.h"

#include "engine/Tween.h"

namespace {

constexpr Seconds Duration = 0.35s;
constexpr double StartScale = 0.3;

} // namespace

void PopupAnimation::Play()
{
    // Ends a run still in progress, so that two tweens never write the same value.
    StopTweens(this);
    Move(m_dim, 0, FullDim, QEasingCurve::OutQuad);
    Move(m_scale, StartScale, 1, QEasingCurve::OutQuint);
}

void PopupAnimation::Move(double& value, double from, double to, QEasingCurve::Type ease)
{
    const auto set = [this, &value](double now) {
        value = now;
        emit changed();
    };
    set(from);
    StartTween(this, {.from = from, .to = to, .duration = Duration, .ease = ease, .onUpdate = set});
}
