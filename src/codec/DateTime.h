#pragma once

#include <QStringView>

#include <chrono>
#include <cstdint>
#include <optional>

class QDateTime;

namespace wire {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A moment from year 1 to 9999 in steps of 100 ns, which is finer than QDateTime.
struct DateTime {
    static constexpr TimeSpan UnixEpoch = std::chrono::days(719'162);
    static constexpr TimeSpan Latest = std::chrono::days(3'652'059) - TimeSpan(1);

    TimeSpan sinceYearOne{};                         // always counted in UTC
    std::optional<std::chrono::minutes> utcOffset{}; // marks a local time, which only the ISO form shows

    // Any time that is not in UTC is marked as local. An invalid one gives the zero date-time.
    static DateTime From(const QDateTime& time);
    QDateTime ToQDateTime() const; // in UTC

    // ISO 8601, such as 2023-05-01T14:03:22.531+03:30. A text that names no zone is read as UTC.
    static std::optional<DateTime> FromIso(QStringView text);
    QString ToIso() const;

    bool operator==(const DateTime& other) const { return sinceYearOne == other.sinceYearOne; }
    auto operator<=>(const DateTime& other) const { return sinceYearOne <=> other.sinceYearOne; }
    TimeSpan operator-(const DateTime& other) const { return sinceYearOne - other.sinceYearOne; }
    DateTime operator+(TimeSpan span) const { return {sinceYearOne + span, utcOffset}; }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
};

} // namespace wire
