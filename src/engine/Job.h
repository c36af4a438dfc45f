#pragma once

#include "engine/Clock.h"

#include <QObject>

#include <memory>

// Something that the frame loop runs later on behalf of an owner: a routine, a delayed call or a tween.
class Job {
public:
    enum class Kind { Routine, Call, Tween };

    explicit Job(Kind kind)
        : m_kind(kind)
    {
    }
    virtual ~Job() = default;

    void End();
    bool HasEnded() const { return m_ended; }

    void RunAfter(Seconds delay);
    void RunEveryFrame();
    // In the next frame, which comes as soon as the running one has ended rather than at the frame rate.
    void RunSoon();

protected:
    virtual void Run() = 0;
    virtual void OnEnded() {}

private:
    friend class FrameLoop;

    Kind m_kind;
    const QObject* m_owner = nullptr;
    QMetaObject::Connection m_ownerDeleted;
    AppTime m_due{};
    bool m_everyFrame = false;
    bool m_ended = false;
};

// Cancels a routine, a delayed call or a tween. Dropping the handle leaves the job running.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job)
        : m_job(std::move(job))
    {
    }

    bool IsRunning() const;

    // Safe at any time, also from inside the job and after it has ended.
    void Cancel();

private:
    std::weak_ptr<Job> m_job;
};
