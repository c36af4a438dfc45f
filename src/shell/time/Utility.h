#pragma once

#include "engine/Clock.h"

// Spans and past moments as texts, in the current language's words and digits.
namespace Utility {

QString timeSpanToStringOnlyDay(std::chrono::milliseconds span); // whole days
QString timeSpanToSeconds(std::chrono::milliseconds span);       // "05", "3600"; the only one that rounds
QString timeSpanToString(std::chrono::milliseconds span);        // "26:03:04"
QString timeSpanToStringWithDay(std::chrono::milliseconds span); // whole days, if any, and "02:03:04"

// VIP periods count years of 360 days and months of 30.
int SecondsToDays(double seconds);
int SecondsToMonths(int seconds);
int SecondsToYears(int seconds);
QString SecondsToYearsOrMonthsOrDays(int seconds);

// Today, yesterday or so many days ago, and the time of day, by the player's own clock.
QString daysAgo(const QDateTime& moment);

} // namespace Utility
