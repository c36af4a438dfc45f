/*
 * Runs tweens as jobs of the frame loop. A job sleeps through its delay and then works out its
 * value in each frame from the clock, not from the previous value, so slow frames cost smoothness
 * but do not stretch the motion.
 */
#include "engine/Tween.h"

#include "engine/FrameLoop.h"

#include <cmath>
#include <utility>

namespace {

class TweenJob final : public Job {
public:
    explicit TweenJob(Tween tween)
        : Job(Kind::Tween)
        , m_tween(std::move(tween))
        , m_curve(m_tween.ease)
        , m_start(Clock::Instance->After(m_tween.delay))
    {
        RunAfter(m_tween.delay);
    }

private:
    void Run() override
    {
        if (!std::exchange(m_started, true)) {
            RunEveryFrame();
            if (m_tween.onStart)
                m_tween.onStart();
        }

        const double elapsed = LoopsElapsed();
        // A duration of zero or less finishes in the first run, even with Forever. A finished
        // tween is placed at the exact end of its last loop, whatever the frame overshot: two Yoyo
        // loops from 0 to 10 end on 0, because loop 1 runs backwards.
        const bool finished = m_tween.duration <= 0s || (m_tween.loops != Tween::Forever && elapsed >= m_tween.loops);
        const double loop = finished ? m_tween.loops - 1 : std::floor(elapsed);
        const double progress = finished ? 1 : elapsed - loop;
        const bool backwards = m_tween.loop == Tween::Loop::Yoyo && std::fmod(loop, 2) == 1;

        // Each callback may have cancelled the tween or destroyed its owner.
        if (!HasEnded() && m_tween.onUpdate)
            m_tween.onUpdate(
                std::lerp(m_tween.from, m_tween.to, m_curve.valueForProgress(backwards ? 1 - progress : progress)));
        if (!HasEnded() && finished) {
            End();
            if (m_tween.onComplete)
                m_tween.onComplete();
        }
    }

    double LoopsElapsed() const
    {
        // The minimum of one microsecond keeps the division off zero. At 0.75 s into loops of 0.5
        // s the result is 1.5.
        const AppTime duration = std::max(std::chrono::round<AppTime>(m_tween.duration), 1us);
        return static_cast<double>((Clock::Instance->Now() - m_start).count()) / static_cast<double>(duration.count());
    }

    // Must stay declared before m_curve and m_start, whose initialisers read it.
    Tween m_tween;
    QEasingCurve m_curve;
    AppTime m_start;
    bool m_started = false;
};

} // namespace

JobHandle StartTween(Owner owner, Tween tween)
{
    return FrameLoop::Instance->Add(owner, std::make_shared<TweenJob>(std::move(tween)));
}

void StopTweens(const QObject* owner)
{
    FrameLoop::Instance->EndJobs(owner, Job::Kind::Tween);
}
