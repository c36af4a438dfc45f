/*
 * Runs coroutines as jobs of the frame loop. One job owns the outermost frame and resumes
 * whichever nested frame waits; an awaited routine borrows its caller's job and returns control to
 * the caller when done. Destroying the outer frame also destroys the routine it awaits, which
 * lives inside it.
 */
#include "engine/Routine.h"

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <QScopeGuard>

class RoutineJob final : public Job {
public:
    explicit RoutineJob(Routine routine)
        : Job(Kind::Routine)
        , m_routine(std::move(routine))
        , m_waiting(m_routine.m_frame)
    {
        m_waiting.promise().job = this;
    }

    // The condition lives in the waiting frame.
    void Suspend(Routine::Frame frame, Seconds span, const std::function<bool()>* condition = nullptr)
    {
        m_waiting = frame;
        m_condition = condition;
        RunAfter(span);
    }

private:
    void Run() override
    {
        m_running = true;
        const auto leave = qScopeGuard([this] {
            m_running = false;
            if (HasEnded())
                m_routine.Drop();
        });

        // While the condition holds, the due time stays in the past, so the next tick tests again.
        // The condition may itself have ended the job.
        if ((m_condition && (*m_condition)()) || HasEnded())
            return;
        m_waiting.resume();
        // The resumed frame may be a nested one; only the outermost one's finish ends the job. Its
        // failure then goes on to RunStep().
        if (m_routine.m_frame.done()) {
            End();
            m_routine.await_resume();
        }
    }

    void OnEnded() override
    {
        // A frame cannot be freed under its own feet. Run frees it once it has come to rest.
        if (!m_running)
            m_routine.Drop();
    }

    Routine m_routine;
    Routine::Frame m_waiting;
    const std::function<bool()>* m_condition = nullptr;
    bool m_running = false;
};

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept
{
    const promise_type& promise = finished.promise();
    // If the job has ended, the caller stays suspended and control falls back to Run(), which
    // frees the frames.
    if (promise.caller && !promise.job->HasEnded())
        return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const
{
    RoutineJob* job = caller.promise().job;
    if (job->HasEnded())
        return std::noop_coroutine();
    m_frame.promise().job = job;
    m_frame.promise().caller = caller;
    return m_frame;
}

void Routine::await_resume() const
{
    if (m_frame.promise().failure)
        std::rethrow_exception(m_frame.promise().failure);
}

void Routine::Drop()
{
    // Emptied before the destroy, so a local's destructor that leads back here finds nothing to
    // free twice.
    if (m_frame)
        std::exchange(m_frame, {}).destroy();
}

JobHandle StartRoutine(Owner owner, Routine routine)
{
    if (const auto* object = qobject_cast<SceneObject*>(owner.Object()); object && !object->IsActiveInHierarchy()) {
        Log::Warning(
            QString("A routine was not started, because %1 is inactive").arg(object->metaObject()->className()));
        return {};
    }

    const auto job = std::make_shared<RoutineJob>(std::move(routine));
    const JobHandle handle = FrameLoop::Instance->Add(owner, job);
    // The first step runs now, not in the next tick; if the owner was gone, Add() has ended the
    // job and nothing runs.
    FrameLoop::RunStep(*job);
    return handle;
}

void StopRoutines(const QObject* owner)
{
    FrameLoop::Instance->EndJobs(owner, Job::Kind::Routine);
}

void Wait::await_suspend(Routine::Frame frame) const
{
    frame.promise().job->Suspend(frame, m_span);
}

bool WaitWhile::await_suspend(Routine::Frame frame) const
{
    RoutineJob& job = *frame.promise().job;
    // Returning false goes straight on. An ended job suspends regardless, so that its routine runs
    // no further.
    if (!job.HasEnded() && !m_condition())
        return false;
    job.Suspend(frame, 0s, &m_condition);
    return true;
}
