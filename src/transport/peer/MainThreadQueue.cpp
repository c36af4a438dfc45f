/*
 * Passes actions from any thread to the event loop of the queue's own thread. Append posts a
 * wake-up event, which leads to Run once RunFor has set an owner.
 */
#include "transport/peer/MainThreadQueue.h"

#include "engine/Log.h"

#include <QCoreApplication>

namespace Kestra {

void MainThreadQueue::Append(Action action)
{
    const std::scoped_lock lock(m_lock);
    m_actions.push_back(std::move(action));
    // A longer queue has already been given its wake-up.
    if (m_actions.size() == 1)
        WakeUp();
}

void MainThreadQueue::Run()
{
    // The action may have deleted this queue, so the pointer is tested before any member is
    // touched again.
    for (const QPointer alive(this); alive;) {
        const Action action = TakeNext();
        if (!action)
            return;
        try {
            action();
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
    }
}

void MainThreadQueue::RunFor(Owner owner)
{
    m_owner = std::move(owner);
    // Wake-ups that arrived before there was an owner were ignored, so earlier actions need a new
    // one.
    WakeUp();
}

void MainThreadQueue::customEvent(QEvent*)
{
    if (m_owner)
        Run();
}

void MainThreadQueue::WakeUp()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

MainThreadQueue::Action MainThreadQueue::TakeNext()
{
    const std::scoped_lock lock(m_lock);
    if (m_actions.empty())
        return {};
    // The action is moved out under the lock but runs without it, so it may call Append.
    Action next = std::move(m_actions.front());
    m_actions.pop_front();
    return next;
}

} // namespace Kestra
