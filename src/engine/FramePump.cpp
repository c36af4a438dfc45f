#include "engine/FramePump.h"

#include "engine/FrameLoop.h"

#include <algorithm>
#include <utility>

FramePump::FramePump(FrameLoop& loop)
    : m_loop(loop)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_loop.Tick();
        Arm();
    });
    // Queued, because a new routine says what it waits for only after it has been added; and once for all the jobs
    // added before it runs, as each look at the loop goes through all of its jobs: the 200 chat panels that a list of
    // groups makes at once added some 200 jobs, and each looked through hundreds.
    connect(&m_loop, &FrameLoop::frameWanted, this, [this] {
        if (std::exchange(m_armQueued, true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_armQueued = false;
                Arm();
            },
            Qt::QueuedConnection);
    });
    Arm();
}

void FramePump::Arm()
{
    using std::chrono::milliseconds;

    if (const auto next = m_loop.NextFrameTime())
        m_timer.start(
            std::clamp<milliseconds>(std::chrono::ceil<milliseconds>(*next - Clock::Instance->Now()), 0ms, 1h));
    else
        m_timer.stop();
}
