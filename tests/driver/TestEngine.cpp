/*
 * Drives the app's frame loop on a clock that moves only in Step. Settle repeats pumping and
 * ticking with the clock still until several rounds in a row find nothing to do. Advance and
 * AdvanceUntil settle, step from frame to frame, and settle again, whereas WaitInRealTime sleeps
 * between settlings.
 */
#include "driver/TestEngine.h"

#include "engine/PendingWork.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QVariantAnimation>
#include <gtest/gtest.h>

// Puts the views' own animations on the test clock too.
class TestEngine::Animations final : public QAnimationDriver {
public:
    Animations()
    {
        install();
        // With only pauses running, Qt would stop its driver and time them in real time.
        m_keepAlive.setStartValue(0);
        m_keepAlive.setEndValue(1);
        m_keepAlive.setLoopCount(-1);
        m_keepAlive.start();
    }

    qint64 elapsed() const override { return (Clock::Instance->Now() - m_start) / 1ms; }

private:
    // The engine declares its clock before m_animations, so the clock already exists here.
    AppTime m_start = Clock::Instance->Now();
    QVariantAnimation m_keepAlive;
};

TestEngine::TestEngine()
    : m_animations(std::make_unique<Animations>())
{
    Log::SetFilter(LogType::Log);
    Log::MessageReceived.Subscribe(this, [this](const LogLine& line) { log << line.text; });
    connect(&loop, &FrameLoop::frameWanted, this, [this] { m_frameWanted = true; });
    Pump();
}

// Defined here because unique_ptr needs the complete Animations to delete it.
TestEngine::~TestEngine() = default;

void TestEngine::Settle()
{
    constexpr int QuietRoundsNeeded = 3;

    const QDeadlineTimer deadline(60s);
    for (int quietRounds = 0; quietRounds < QuietRoundsNeeded;) {
        m_frameWanted = false;
        const bool pumped = Pump();
        loop.Tick();
        const bool pending = HasPendingWork();
        // Any activity starts the count again: after two quiet rounds, a wanted frame means three
        // more are needed.
        quietRounds = pumped || pending || m_frameWanted ? 0 : quietRounds + 1;

        if (pending && !pumped)
            QThread::usleep(200);
        if (deadline.hasExpired())
            throw std::runtime_error("The app never came to rest");
    }
}

void TestEngine::Advance(Seconds span)
{
    const AppTime end = clock.After(span);
    Settle();
    while (clock.Now() < end)
        Step(end);
    Settle();
}

bool TestEngine::AdvanceUntil(const std::function<bool()>& condition, Seconds limit)
{
    // Bounds how much test time can pass between two looks at the condition when no frame is due
    // sooner.
    constexpr Seconds LongestStep = 100ms;

    const AppTime end = clock.After(limit);
    Settle();
    while (!condition() && clock.Now() < end)
        Step(std::min(end, clock.After(LongestStep)));
    Settle();
    return condition();
}

bool TestEngine::WaitInRealTime(const std::function<bool()>& condition, Seconds limit)
{
    const QDeadlineTimer deadline(std::chrono::round<std::chrono::milliseconds>(limit));
    for (Settle(); !condition() && !deadline.hasExpired(); Settle())
        QThread::msleep(2);
    return condition();
}

void TestEngine::AddPump(Owner owner, std::function<bool()> pump)
{
    m_pumps.emplace_back(owner, std::move(pump));
}

void TestEngine::AllowPendingWork(Owner owner, std::function<int()> count)
{
    m_allowances.emplace_back(owner, std::move(count));
}

bool TestEngine::Pump()
{
    bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    // processEvents does not deliver deferred deletions by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pump is called before busy is looked at, so one busy pump does not keep the others from
    // running. A pump whose owner is gone is skipped.
    for (const auto& [owner, pump] : m_pumps)
        busy = (owner && pump()) || busy;
    return busy;
}

bool TestEngine::HasPendingWork() const
{
    int allowed = 0;
    for (const auto& [owner, count] : m_allowances)
        allowed += owner ? count() : 0;
    return PendingWork::Count() > allowed;
}

void TestEngine::Step(AppTime limit)
{
    // Goes to the next frame, but never back or past the limit. From 5 s with a limit of 5.1 s, a
    // frame due at 5.02 s gives 5.02, and one due at 6 s, or none, gives 5.1.
    clock.MoveTo(std::clamp(loop.NextFrameTime().value_or(limit), clock.Now(), limit));
    m_animations->advance();

    m_frameWanted = false;
    loop.Tick();
    if (Pump() || HasPendingWork() || m_frameWanted)
        Settle();
}
