/*
 * Checks that ChatDateHolder writes a day as its Persian weekday, day number, month and year, and
 * that its two name lookups give empty text outside their ranges.
 */
#include "chat/widgets/ChatDateHolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatDates, ADayReadsInTheSolarHijriCalendarWithItsPersianNames)
{
    const struct {
        QDate day;
        QString text;
    } cases[]{
        {{2023, 3, 21}, "سه شنبه 1 فروردین 1402"}, {{2023, 9, 23}, "شنبه 1 مهر 1402"},
        {{2023, 12, 22}, "جمعه 1 دی 1402"},        {{2024, 3, 19}, "سه شنبه 29 اسفند 1402"},
        {{2024, 3, 24}, "یکشنبه 5 فروردین 1403"},  {{2026, 3, 10}, "سه شنبه 19 اسفند 1404"},
    };
    // One minute before midnight: a conversion that pushed the moment forward would name the next
    // day and fail.
    for (const auto& test : cases)
        EXPECT_EQ(ChatDateHolder::SetDate(QDateTime(test.day, QTime(23, 59))), test.text)
            << test.day.toString().toStdString();
}

TEST(ChatDates, NamesOutsideTheWeekAndTheYearAreEmpty)
{
    // Weekdays run from 0, Sunday, to 6, Saturday, but months from 1 to 12, so 0 is a valid
    // weekday and no month.
    EXPECT_EQ(ChatDateHolder::GetDayOfWeek(0), "یکشنبه");
    EXPECT_EQ(ChatDateHolder::GetDayOfWeek(6), "شنبه");
    EXPECT_EQ(ChatDateHolder::GetMonth(12), "اسفند");
    for (const int outside : {-1, 7})
        EXPECT_EQ(ChatDateHolder::GetDayOfWeek(outside), "");
    for (const int outside : {0, 13})
        EXPECT_EQ(ChatDateHolder::GetMonth(outside), "");
}

} // namespace
