/*
 * Slides a notice in or out by animating its presence, and destroys it once it has slid away.
 */
#include "shell/notices/SlidingNotice.h"

#include "engine/Tween.h"

namespace {

constexpr Seconds SlideTime = 0.25s;

} // namespace

void SlidingNotice::Disappear()
{
    // Repeated calls are ignored, so the slide out is not restarted and the notice is destroyed
    // once.
    if (std::exchange(m_leaving, true))
        return;
    emit leavingChanged();
    SlideTo(0, [this] { DestroyIt(); });
}

void SlidingNotice::SlideTo(double presence, std::function<void()> then)
{
    const auto move = [this](double now) {
        m_presence = now;
        emit presenceChanged();
    };
    // A new slide replaces the running one and starts from the presence reached so far, so a
    // notice dismissed while still coming in turns back without a jump.
    m_slide.Cancel();
    m_slide = StartTween(
        this,
        {.from = m_presence, .to = presence, .duration = SlideTime, .onUpdate = move, .onComplete = std::move(then)});
}
