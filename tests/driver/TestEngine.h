#pragma once

#include "driver/ManualClock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <QStringList>

#include <functional>

// The engine on the test clock. Time passes only in Advance, and costs no real waiting. Sockets and threads are real,
// so before each step of the clock everything that they have under way is let finish.
class TestEngine : public QObject {
public:
    TestEngine();
    ~TestEngine() override;

    // Lets everything happen that needs no time to pass: messages travel, replies are handled, frames follow.
    void Settle();

    void Advance(Seconds span);

    // Advances until the condition holds, and says whether it came to hold within the limit.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    // Waits in real time, with the clock standing still, for something that only another process can bring about.
    [[nodiscard]] bool WaitInRealTime(const std::function<bool()>& condition, Seconds limit = 60s);

    // Adds something for Settle to wait for. The pump does what it can and says whether there was anything to do.
    void AddPump(Owner owner, std::function<bool()> pump);

    // Tells Settle how much PendingWork is being held up on purpose, such as requests to a silent server.
    void AllowPendingWork(Owner owner, std::function<int()> count);

    // Whether a line that contains the text has passed the log's filter.
    bool Logged(const QString& text) const { return !log.filter(text).isEmpty(); }

    ManualClock clock;
    Random random{1};
    FrameLoop loop;
    QStringList log;

private:
    class Animations;

    bool Pump();
    bool HasPendingWork() const;
    void Step(AppTime limit);

    std::vector<std::pair<Owner, std::function<bool()>>> m_pumps;
    std::vector<std::pair<Owner, std::function<int()>>> m_allowances;
    std::unique_ptr<Animations> m_animations;
    bool m_frameWanted = false;
};
