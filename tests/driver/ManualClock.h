#pragma once

#include "engine/Clock.h"

// A clock that moves only when it is told to. It starts at noon UTC on a fixed day, in Tehran's zone.
class ManualClock final : public Clock {
public:
    AppTime Now() const override { return m_now; }
    QDateTime UtcNow() const override { return m_start.addMSecs(m_now / 1ms); }
    QTimeZone Zone() const override { return m_zone; }

    void MoveTo(AppTime now) { m_now = now; }
    void SetUtcNow(const QDateTime& now) { m_start = now.toUTC().addMSecs(-(m_now / 1ms)); }
    void SetZone(const QTimeZone& zone) { m_zone = zone; }

private:
    AppTime m_now{};
    QDateTime m_start{QDate(2026, 3, 10), QTime(12, 0), Qt::UTC};
    QTimeZone m_zone{3 * 3600 + 1800};
};
