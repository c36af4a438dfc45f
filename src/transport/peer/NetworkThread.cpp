/*
 * Runs a Qt event loop on a thread of its own and feeds it tasks from other threads. Post queues a
 * task and wakes the loop, which takes the whole queue at once and runs it unlocked, so tasks may
 * post more.
 */
#include "transport/peer/NetworkThread.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include <future>
#include <utility>

namespace Sorvex::Networking {
namespace {

// Weak, so that the thread ends when the last holder lets go.
std::weak_ptr<NetworkThread> shared;

} // namespace

std::shared_ptr<NetworkThread> NetworkThread::Share()
{
    auto thread = shared.lock();
    if (!thread)
        shared = thread = std::make_shared<NetworkThread>();
    return thread;
}

bool NetworkThread::RunPendingEvents()
{
    const auto thread = shared.lock();
    if (!thread)
        return false;

    bool busy = false;
    thread->PostAndWait([&] {
        while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            ++thread->m_stepsTaken;
        // One of the steps is this very task.
        busy = std::exchange(thread->m_stepsTaken, 0) > 1;
    });
    return busy;
}

NetworkThread::~NetworkThread()
{
    // Set by a task, so tasks posted earlier still run. The destructor must not run on the network
    // thread, which cannot join itself.
    Post([this] { m_stopping = true; });
    m_thread.join();
}

void NetworkThread::Post(Task task)
{
    const std::scoped_lock lock(m_lock);
    m_tasks.push_back(std::move(task));
    if (m_dispatcher)
        m_dispatcher->wakeUp();
}

void NetworkThread::PostAndWait(const Task& task)
{
    // Shared, as set_value may still be running when the waiter returns. Calling this on the
    // network thread would wait forever.
    const auto done = std::make_shared<std::promise<void>>();
    const std::future<void> finished = done->get_future();
    Post([&task, done] {
        task();
        done->set_value();
    });
    finished.wait();
}

// Tasks travel under a standard mutex and not as Qt events, whose locks ThreadSanitizer cannot see.
void NetworkThread::Loop()
{
    QEventLoop events;
    {
        const std::scoped_lock lock(m_lock);
        m_dispatcher = QAbstractEventDispatcher::instance();
        // Tasks posted before the dispatcher was known woke nobody, so the first wait must end at
        // once.
        m_dispatcher->wakeUp();
    }

    while (!m_stopping) {
        events.processEvents(QEventLoop::WaitForMoreEvents);
        const std::deque<Task> tasks = TakeTasks();
        if (tasks.empty())
            ++m_stepsTaken;
        for (const Task& task : tasks) {
            ++m_stepsTaken;
            task();
        }
    }
}

std::deque<NetworkThread::Task> NetworkThread::TakeTasks()
{
    const std::scoped_lock lock(m_lock);
    return std::exchange(m_tasks, {});
}

} // namespace Sorvex::Networking
