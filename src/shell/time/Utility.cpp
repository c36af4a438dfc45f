/*
 * Durations are cut into whole units by chrono division and remainder, then handed to Texts for
 * the current language's digits and counted words. The day-and-time text is built from the two
 * simpler ones, and the VIP text tries years, months and days in turn.
 */
#include "shell/time/Utility.h"

#include "ui/text/Texts.h"

using std::chrono::milliseconds;

namespace {

constexpr std::chrono::days Day(1);

QString TwoDigits(qint64 number)
{
    return Texts::Digits(QString("%1").arg(number, 2, 10, QChar('0')));
}

} // namespace

QString Utility::timeSpanToStringOnlyDay(milliseconds span)
{
    return Texts::Counted(span / Day, "Day"_key);
}

QString Utility::timeSpanToSeconds(milliseconds span)
{
    // Rounds to the nearest second: 1500 ms gives "02". The width of 2 is a minimum, so 3600 keeps
    // its four digits.
    return TwoDigits(std::llround(Seconds(span).count()));
}

QString Utility::timeSpanToString(milliseconds span)
{
    return TwoDigits(span / 1h) + ':' + TwoDigits(span % 1h / 1min) + ':' + TwoDigits(span % 1min / 1s);
}

QString Utility::timeSpanToStringWithDay(milliseconds span)
{
    // 93,784 s is 26:03:04, so this leaves "02:03:04" and the day text gets 1.
    const QString time = timeSpanToString(span % Day);
    return span < Day ? time : QString(timeSpanToStringOnlyDay(span) + ' ' + Texts::Get("and_in_timer") + ' ' + time);
}

int Utility::SecondsToDays(double seconds)
{
    return static_cast<int>(Seconds(seconds) / Day);
}

int Utility::SecondsToMonths(int seconds)
{
    return SecondsToDays(seconds) / 30;
}

int Utility::SecondsToYears(int seconds)
{
    return SecondsToDays(seconds) / 360;
}

// The largest unit that reaches 1 wins and the remainder is dropped: 400 days read as 1 year, 350
// days as 11 months.
QString Utility::SecondsToYearsOrMonthsOrDays(int seconds)
{
    if (const int years = SecondsToYears(seconds); years > 0)
        return Texts::Counted(years, "Vip_Duartion_Year"_key);
    if (const int months = SecondsToMonths(seconds); months > 0)
        return Texts::Counted(months, "Vip_Duartion_Month"_key);
    return Texts::Counted(SecondsToDays(seconds), "Vip_Duartion_Day"_key);
}

QString Utility::daysAgo(const QDateTime& moment)
{
    const QDateTime local = moment.toTimeZone(Clock::Instance->Zone());
    const QString time = Texts::Digits(local.toString("HH:mm"));
    // Calendar dates are compared, not elapsed hours: 23:50 seen at 00:10 is already yesterday.
    const qint64 days = local.date().daysTo(Clock::Instance->LocalNow().date());
    // These two texts end in their own blank.
    if (days == 0 || days == 1)
        return ' ' + Texts::Get(days == 0 ? "Chat_Today" : "Chat_Yesterday") + time;
    return Texts::Counted(days, "Chat_DaysAgo"_key) + ' ' + time;
}
