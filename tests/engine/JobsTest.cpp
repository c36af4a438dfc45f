/*
 * Checks when timed jobs run, in which order, and what ends them. The Jobs tests start routines,
 * delayed calls and tweens on a scene object below a parent, move a test clock by hand, and
 * compare the steps that the jobs noted in a shared list. The FramePumping tests use the real
 * clock and a real event loop instead, and judge by the loop's exit code.
 */
#include "driver/TestEngine.h"
#include "engine/DelayedCall.h"
#include "engine/FramePump.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Jobs : testing::Test {
    TestEngine engine;
    SceneManager scenes;
    SceneObject* parent = scenes.Persistent().Create<SceneObject>();
    SceneObject* owner = parent->Create<SceneObject>();
    std::vector<std::string> steps;
    bool busy = true;

    auto Note(const char* step)
    {
        return [this, step] { steps.emplace_back(step); };
    }

    // The text is taken by value, so it lives in the coroutine's frame; a reference to a temporary
    // would dangle once the wait suspends.
    Routine NoteAfter(Seconds delay, std::string step)
    {
        co_await Wait(delay);
        steps.push_back(step);
    }

    Routine Errand()
    {
        steps.emplace_back("begun");
        co_await NoteAfter(1s, "waited");
        co_await WaitWhile([this] { return busy; });
        steps.emplace_back("free");
        co_await NextFrame();
        steps.emplace_back("done");
    }

    // Waiting a frame first lets StartRoutine return, so the caller's handle is already assigned
    // when the action cancels through it.
    Routine Do(std::function<void()> action)
    {
        co_await NextFrame();
        action();
        steps.emplace_back("ran on");
    }

    Routine DoThenWait(std::function<void()> action)
    {
        // The guard lives in the coroutine's frame, so it notes its step whether an exception
        // leaves the routine or the suspended frame is destroyed.
        const auto unwound = qScopeGuard(Note("unwound"));
        co_await Do(action);
        steps.emplace_back("too far");
    }
};

TEST_F(Jobs, ARoutineRunsFromWaitToWait)
{
    const JobHandle errand = StartRoutine(owner, Errand());
    engine.Advance(999ms);
    EXPECT_THAT(steps, ElementsAre("begun"));

    engine.Advance(1min);
    EXPECT_THAT(steps, ElementsAre("begun", "waited"));

    busy = false;
    engine.loop.Tick();
    EXPECT_EQ(steps.back(), "free");
    engine.loop.Tick();
    EXPECT_EQ(steps.back(), "done");
    EXPECT_FALSE(errand.IsRunning());
    EXPECT_EQ(engine.loop.NextFrameTime(), std::nullopt) << "an idle app must sleep";
}

TEST_F(Jobs, ALateFrameRunsJobsInTheOrderTheyFellDue)
{
    CallAfter(owner, 3s, Note("third"));
    StartRoutine(owner, NoteAfter(1s, "first"));
    CallAfter(owner, 1s, Note("second"));
    CallAfter(owner, 2s, Note("cancelled")).Cancel();
    CallAfter(owner, Seconds(1e300), Note("never"));

    // One frame finds everything overdue at once, so the order must come from the due times, 1 s,
    // 1 s and 3 s, with the tie going to the job started first. The delay of 1e300 s must not wrap
    // round into the past.
    engine.clock.MoveTo(5s);
    engine.loop.Tick();

    EXPECT_THAT(steps, ElementsAre("first", "second", "third"));
}

TEST_F(Jobs, DeactivationEndsRoutinesOnlyAndDestructionEndsEverything)
{
    const auto startAll = [this] {
        StartRoutine(owner, NoteAfter(1s, "routine"));
        CallAfter(owner, 1s, Note("call"));
        StartTween(owner, {.duration = 2s, .onComplete = Note("tween")});
    };

    startAll();
    parent->SetActive(false);
    EXPECT_FALSE(StartRoutine(owner, Errand()).IsRunning());
    parent->SetActive(true);
    engine.Advance(2s);
    EXPECT_THAT(steps, ElementsAre("call", "tween"));

    steps.clear();
    startAll();
    parent->Destroy();
    // No frame has run since Destroy(), so the owner's memory is still there to be passed on, but
    // jobs started on it now must not run.
    startAll();
    engine.Advance(2s);
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(Jobs, ARoutineMayEndItself)
{
    JobHandle handle;
    QObject* victim = nullptr;
    const std::function<void()> endings[] = {
        [&] { handle.Cancel(); },
        [&] { static_cast<SceneObject*>(victim)->SetActive(false); },
        [&] { static_cast<SceneObject*>(victim)->Destroy(); },
        [&] { delete victim; },
        [&] { throw std::runtime_error("out of luck"); },
        [&] { throw 42; },
    };

    for (const auto& ending : endings) {
        steps.clear();
        victim = parent->Create<SceneObject>();
        handle = StartRoutine(victim, DoThenWait(ending));
        engine.Advance(1s);

        EXPECT_FALSE(handle.IsRunning());
        EXPECT_THAT(steps, testing::Not(testing::Contains("too far")));
        // Exactly once: no note would mean a frame that was leaked, two a frame torn down twice.
        EXPECT_THAT(steps, testing::Contains("unwound").Times(1));
    }
    EXPECT_TRUE(engine.Logged("out of luck"));
    EXPECT_TRUE(engine.Logged("a thrown int"));
}

TEST_F(Jobs, ATweenWaitsEasesLoopsAndEndsOnItsLastValue)
{
    double value = -1;
    StartTween(owner, {.from = 10,
                       .to = 20,
                       .duration = 1s,
                       .delay = 0.5s,
                       .ease = QEasingCurve::InQuad,
                       .loops = 2,
                       .loop = Tween::Loop::Yoyo,
                       .onStart = Note("start"),
                       .onUpdate = [&](double v) { value = v; },
                       .onComplete = Note("complete")});

    // At 0.25 s the delay still holds and nothing is written; at 0.5 s the tween starts at 10.
    // Halfway up, InQuad gives 0.5 * 0.5 = 0.25, so 12.5. The way back runs the same curve in
    // reverse, so its middle is 12.5 again and not 17.5. The last step overshoots by far and must
    // still land on 10.
    const std::pair<Seconds, double> course[]
        = {{0.25s, -1}, {0.25s, 10}, {0.5s, 12.5}, {0.5s, 20}, {0.5s, 12.5}, {1min, 10}};
    for (const auto& [span, expected] : course) {
        engine.Advance(span);
        EXPECT_DOUBLE_EQ(value, expected) << "at " << Seconds(engine.clock.Now()).count();
    }
    EXPECT_THAT(steps, ElementsAre("start", "complete"));
}

TEST_F(Jobs, ATweenThatDestroysItsOwnerDoesNotComplete)
{
    // The owner is alive when the update begins and destroyed when it returns, so the tween has to
    // look again before it completes.
    StartTween(owner, {.onUpdate = [this](double) { owner->Destroy(); }, .onComplete = Note("complete")});
    engine.Advance(1s);
    EXPECT_THAT(steps, IsEmpty());
}

// The pump of a real app, on the real clock, with an event loop that gives up after 10 s.
struct FramePumping : testing::Test {
    FramePumping()
    {
        QTimer::singleShot(10s, &events, [this] { events.exit(1); });
    }

    const SystemClock clock;
    FrameLoop loop;
    const FramePump pump{loop};
    QEventLoop events;
};

TEST_F(FramePumping, WakesForAJobAddedWhileTheAppSleeps)
{
    CallAfter(&events, 30ms, [&] { events.exit(0); });

    EXPECT_EQ(events.exec(), 0);
    EXPECT_GE(clock.Now(), 30ms);
}

// Jobs added together are looked at once, for the earliest of them; one added after that look still wakes it.
TEST_F(FramePumping, WakesForTheEarliestOfJobsAddedTogetherAndForOneAddedAfter)
{
    QStringList woken;
    // A pump that slept for this job would find both overdue on waking, and this one would end the
    // loop with 2 before the job added last came due.
    CallAfter(&events, 5s, [&] { events.exit(2); });
    CallAfter(&events, 30ms, [&] {
        woken << "first";
        CallAfter(&events, 30ms, [&] {
            woken << "after";
            events.exit(0);
        });
    });

    EXPECT_EQ(events.exec(), 0);
    EXPECT_THAT(woken, ElementsAre("first", "after"));
    EXPECT_GE(clock.Now(), 60ms);
}

} // namespace
