/*
 * Sets when a job is due and ends it at most once; a handle whose job is gone does nothing.
 */
#include "engine/Job.h"

#include <utility>

void Job::End()
{
    if (std::exchange(m_ended, true))
        return;
    QObject::disconnect(m_ownerDeleted);
    OnEnded();
}

void Job::RunAfter(Seconds delay)
{
    m_due = Clock::Instance->After(delay);
    // A zero delay is paced by the frame rate, unlike RunSoon().
    m_everyFrame = delay <= 0s;
}

void Job::RunEveryFrame()
{
    RunAfter(0s);
}

void Job::RunSoon()
{
    m_due = Clock::Instance->Now();
    m_everyFrame = false;
}

bool JobHandle::IsRunning() const
{
    const auto job = m_job.lock();
    return job && !job->HasEnded();
}

void JobHandle::Cancel()
{
    if (const auto job = m_job.lock())
        job->End();
}
