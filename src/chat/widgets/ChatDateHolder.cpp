#include "chat/widgets/ChatDateHolder.h"

#include <QCalendar>

#include <array>

namespace {

const std::array<QString, 7> Weekdays{"یکشنبه", "دوشنبه", "سه شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه"};
const std::array<QString, 12> Months{"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                     "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};

} // namespace

QString ChatDateHolder::GetDayOfWeek(int dayOfWeek)
{
    return dayOfWeek >= 0 && dayOfWeek < int(Weekdays.size()) ? Weekdays[dayOfWeek] : QString();
}

QString ChatDateHolder::GetMonth(int month)
{
    return month >= 1 && month <= int(Months.size()) ? Months[month - 1] : QString();
}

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
