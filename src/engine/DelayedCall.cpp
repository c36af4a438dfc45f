/*
 * Wraps a function in a one-shot job, sets when it is due and hands it to the frame loop, which
 * must already exist.
 */
#include "engine/DelayedCall.h"

#include "engine/FrameLoop.h"

namespace {

class CallJob final : public Job {
public:
    explicit CallJob(std::function<void()> call)
        : Job(Kind::Call)
        , m_call(std::move(call))
    {
    }

private:
    void Run() override
    {
        // Ended first, so that inside the call its own handle already reads as finished and
        // cancelling it does nothing.
        End();
        m_call();
    }

    std::function<void()> m_call;
};

} // namespace

JobHandle CallAfter(Owner owner, Seconds delay, std::function<void()> call)
{
    const auto job = std::make_shared<CallJob>(std::move(call));
    job->RunAfter(delay);
    return FrameLoop::Instance->Add(owner, job);
}

JobHandle CallNextFrame(Owner owner, std::function<void()> call)
{
    return CallAfter(owner, 0s, std::move(call));
}

JobHandle CallSoon(Owner owner, std::function<void()> call)
{
    const auto job = std::make_shared<CallJob>(std::move(call));
    job->RunSoon();
    return FrameLoop::Instance->Add(owner, job);
}

void CancelDelayedCalls(const QObject* owner)
{
    FrameLoop::Instance->EndJobs(owner, Job::Kind::Call);
}
