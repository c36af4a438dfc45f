#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QAbstractEventDispatcher;

namespace Sorvex::Networking {

// The thread that all sockets live on. It exists while a peer does, and sleeps when they have nothing to do.
class NetworkThread {
public:
    using Task = std::function<void()>;

    // Main thread only, as is letting go of the result.
    static std::shared_ptr<NetworkThread> Share();

    // Waits until the thread, if there is one, has dealt with all that is pending. Says whether it has had anything to
    // do since the last call. Main thread only.
    static bool RunPendingEvents();

    ~NetworkThread();

    // Tasks run in order, and never from inside a socket's signal.
    void Post(Task task);
    void PostAndWait(const Task& task);

private:
    void Loop();
    std::deque<Task> TakeTasks();

    std::mutex m_lock;
    std::deque<Task> m_tasks;
    QAbstractEventDispatcher* m_dispatcher = nullptr;

    // The thread's own.
    int m_stepsTaken = 0;
    bool m_stopping = false;

    std::thread m_thread{&NetworkThread::Loop, this};
};

} // namespace Sorvex::Networking
