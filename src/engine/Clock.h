#pragma once

#include "engine/Publication.h"

#include <QDateTime>
#include <QTimeZone>

#include <chrono>

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

// Time since the app started. Whole microseconds, so that waits add up without drift.
using AppTime = std::chrono::microseconds;

// The one source of time. Nothing else in the app asks the system for it, so tests can replace it.
class Clock {
public:
    static inline Clock* Instance = nullptr;

    virtual ~Clock() = default;

    virtual AppTime Now() const = 0;
    virtual QDateTime UtcNow() const = 0;
    virtual QTimeZone Zone() const = 0;

    QDateTime LocalNow() const { return UtcNow().toTimeZone(Zone()); }

    // The moment that lies a span from now. Spans come from servers too, so absurd ones are clamped.
    AppTime After(Seconds span) const;

private:
    Publication<Clock> m_publication{Instance, this};
};

class SystemClock final : public Clock {
public:
    AppTime Now() const override;
    QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }
    QTimeZone Zone() const override { return QTimeZone::systemTimeZone(); }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
