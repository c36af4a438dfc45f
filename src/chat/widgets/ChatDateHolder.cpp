/*
 * Builds a separator's text from a Gregorian date by taking its Solar Hijri parts and looking up
 * the weekday and month names in two tables.
 */
#include "chat/widgets/ChatDateHolder.h"

#include <QCalendar>

#include <array>

namespace {

// Constants of the program's image, which cost its start nothing.
constexpr std::array<QStringView, 7> Weekdays{u"یکشنبه",  u"دوشنبه", u"سه شنبه", u"چهارشنبه",
                                              u"پنجشنبه", u"جمعه",   u"شنبه"};
// The order matters, as GetMonth takes month 1 from index 0.
constexpr std::array<QStringView, 12> Months{u"فروردین", u"اردیبهشت", u"خرداد", u"تیر", u"مرداد", u"شهریور",
                                             u"مهر",     u"آبان",     u"آذر",   u"دی",  u"بهمن",  u"اسفند"};

} // namespace

QString ChatDateHolder::GetDayOfWeek(int dayOfWeek)
{
    return dayOfWeek >= 0 && dayOfWeek < int(Weekdays.size()) ? Weekdays[dayOfWeek].toString() : QString();
}

QString ChatDateHolder::GetMonth(int month)
{
    return month >= 1 && month <= int(Months.size()) ? Months[month - 1].toString() : QString();
}

// On a Sunday that is day 3 of month 7, Qt's weekday 7 becomes 7 % 7 = 0, the first weekday name,
// and the month name comes from Months[6].
QString ChatDateHolder::SetDate(const QDateTime& date)
{
    const QCalendar persian(QCalendar::System::Jalali);
    const QDate day = date.date();
    const QCalendar::YearMonthDay parts = persian.partsFromDate(day);
    // Qt counts Monday 1 to Sunday 7.
    const int weekday = persian.dayOfWeek(day) % 7;
    return QString("%1 %2 %3 %4")
        .arg(GetDayOfWeek(weekday), QString::number(parts.day), GetMonth(parts.month), QString::number(parts.year));
}
