#include "engine/FramePump.h"

#include "engine/FrameLoop.h"

#include <algorithm>

FramePump::FramePump(FrameLoop& loop)
    : m_loop(loop)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_loop.Tick();
        Arm();
    });
    // Queued, because a new routine says what it waits for only after it has been added.
    connect(&m_loop, &FrameLoop::frameWanted, this, &FramePump::Arm, Qt::QueuedConnection);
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
