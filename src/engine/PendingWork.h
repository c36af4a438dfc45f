#pragma once

#include <atomic>

// Held while something is under way off the main thread, such as a download or the decoding of a picture, until its
// result has been handed over. Tests wait for the count to fall before they move the clock on.
class PendingWork {
public:
    PendingWork() { ++s_count; }
    PendingWork(const PendingWork&)
        : PendingWork()
    {
    }
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --s_count; }

    static int Count() { return s_count; }

private:
    static inline std::atomic<int> s_count = 0;
};
