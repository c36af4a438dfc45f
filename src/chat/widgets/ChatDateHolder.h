#pragma once

#include <QDateTime>
#include <QString>

// What a date separator of the message list says: the day in the Solar Hijri calendar, with Persian names that read
// the same in both languages, as "weekday day month year".
namespace ChatDateHolder {

// Sunday 0 to Saturday 6, and the months 1 to 12. Anything else has no name.
QString GetDayOfWeek(int dayOfWeek);
QString GetMonth(int month);

// Of a time in the device's zone.
QString SetDate(const QDateTime& date);

} // namespace ChatDateHolder
