#pragma once

#include "engine/Owner.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Kestra {

// Actions that any thread appends and the main thread runs, in order.
class MainThreadQueue final : public QObject {
public:
    using Action = std::function<void()>;

    void Append(Action action);

    // Runs the actions, and those appended meanwhile. What one throws is logged. One may destroy the queue, and the
    // rest are then dropped.
    void Run();

    // From now on, and for as long as the owner lives, the event loop runs the queue whenever it holds something.
    void RunFor(Owner owner);

private:
    void customEvent(QEvent* wakeUp) override;
    void WakeUp();
    Action TakeNext();

    Owner m_owner = nullptr;
    std::mutex m_lock;
    std::deque<Action> m_actions;
};

} // namespace Kestra
