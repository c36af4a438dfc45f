/*
 * Reads the app's steady clock and turns spans into moments; a negative or NaN span counts as
 * zero.
 */
#include "engine/Clock.h"

#include <algorithm>

AppTime Clock::After(Seconds span) const
{
    constexpr Seconds Longest = std::chrono::years(100);
    return Now() + std::chrono::round<AppTime>(span > 0s ? std::min(span, Longest) : 0s);
}

AppTime SystemClock::Now() const
{
    return std::chrono::duration_cast<AppTime>(std::chrono::steady_clock::now() - m_start);
}
