/*
 * Each tick runs the jobs whose moment has come, then drops the ended ones and deletes the doomed
 * objects. Ending a job only marks it, so it keeps its place in the list until a tick sweeps it
 * out.
 */
#include "engine/FrameLoop.h"

#include "engine/Log.h"

#include <algorithm>
#include <utility>

FrameLoop::~FrameLoop()
{
    // Taken out first, since ending a job can add to the list.
    for (const auto& job : std::exchange(m_jobs, {}))
        job->End();
    DeleteDoomed();
}

JobHandle FrameLoop::Add(Owner owner, const std::shared_ptr<Job>& job)
{
    if (!owner) {
        job->End();
        return {};
    }

    const JobHandle handle(job);
    job->m_owner = owner.Object();
    job->m_ownerDeleted = connect(owner.Object(), &QObject::destroyed, [handle] { JobHandle(handle).Cancel(); });
    m_jobs.push_back(job);
    emit frameWanted();
    return handle;
}

void FrameLoop::EndJobs(const QObject* owner, std::optional<Job::Kind> kind)
{
    // Ending a routine runs its locals' destructors, which may add jobs.
    for (std::size_t i = 0, count = m_jobs.size(); i < count; ++i) {
        // The reference is to the job, not to its slot, which moves if the vector grows.
        if (Job& job = *m_jobs[i]; job.m_owner == owner && (!kind || job.m_kind == kind))
            job.End();
    }
}

void FrameLoop::DeleteAfterFrame(QObject* object)
{
    m_doomed.emplace_back(object);
    emit frameWanted();
}

void FrameLoop::Tick()
{
    m_lastFrame = Clock::Instance->Now();

    // A copy, so jobs that a step adds wait for the next tick.
    std::vector<std::shared_ptr<Job>> due;
    std::ranges::copy_if(m_jobs, std::back_inserter(due),
                         [this](const auto& job) { return job->m_due <= m_lastFrame; });
    std::ranges::stable_sort(due, {}, [](const auto& job) { return job->m_due; });
    for (const auto& job : due)
        RunStep(*job);

    // What an ended job captured dies only once the list is whole again, as its destructors may add jobs.
    for (auto& job : std::exchange(m_jobs, {})) {
        if (!job->HasEnded())
            m_jobs.push_back(std::move(job));
    }
    due.clear();
    DeleteDoomed();
}

std::optional<AppTime> FrameLoop::NextFrameTime() const
{
    const AppTime nextFrame = m_lastFrame + FrameInterval;
    std::optional<AppTime> earliest;
    if (!m_doomed.empty())
        earliest = nextFrame;
    for (const auto& job : m_jobs) {
        // With the last frame at 1,000,000 µs, an every-frame job asks for 1,016,667, but a call
        // due at 1,005,000 brings the frame forward to then.
        if (!job->HasEnded())
            earliest = std::min(earliest.value_or(AppTime::max()), job->m_everyFrame ? nextFrame : job->m_due);
    }
    return earliest;
}

void FrameLoop::RunStep(Job& job)
{
    if (job.HasEnded())
        return;
    try {
        job.Run();
    } catch (...) {
        Log::Exception(std::current_exception());
        job.End();
    }
}

void FrameLoop::DeleteDoomed()
{
    // A destructor may doom more objects, hence the loop; one already deleted by another reads as
    // null.
    while (!m_doomed.empty()) {
        for (const auto& object : std::exchange(m_doomed, {}))
            delete object.data();
    }
}
