#pragma once

#include "engine/Job.h"
#include "engine/Owner.h"

#include <optional>
#include <vector>

// Runs the jobs that are due, one frame at a time. It keeps no timer of its own: a FramePump, or a test, asks when
// the next frame is wanted and calls Tick. With nothing waiting, no frame is wanted and the app sleeps.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    static inline FrameLoop* Instance = nullptr;
    static constexpr AppTime FrameInterval = 16'667us;

    ~FrameLoop() override;

    // The job ends with its owner, and at once when that is already gone.
    JobHandle Add(Owner owner, const std::shared_ptr<Job>& job);
    void EndJobs(const QObject* owner, std::optional<Job::Kind> kind = std::nullopt);

    // Deletes the object when the next frame ends, by which time none of its functions can be on the stack.
    void DeleteAfterFrame(QObject* object);

    // Does that deleting now, in the order in which it was asked for. Only for callers that none of those objects
    // called.
    void DeleteDoomed();

    void Tick();
    std::optional<AppTime> NextFrameTime() const;

    // Runs a job's step. What it throws is logged and ends that job only.
    static void RunStep(Job& job);

signals:
    void frameWanted();

private:
    std::vector<std::shared_ptr<Job>> m_jobs;
    std::vector<QPointer<QObject>> m_doomed;
    AppTime m_lastFrame = -FrameInterval;
    Publication<FrameLoop> m_publication{Instance, this};
};
