/*
 * Checks countdowns and time texts against an engine whose clock moves only when a test moves it,
 * so every expected moment is exact. The tests start a countdown at an end given by In, advance
 * the clock, then read its text, the number of finishes and the next time the loop will wake. That
 * wake time matters as much as the text: a countdown should sleep until its text changes, and not
 * at all once it is over, stopped or hidden.
 */
#include "appdriver/KitDriver.h"
#include "engine/SceneManager.h"
#include "shell/time/CountDown.h"
#include "shell/time/Utility.h"
#include "ui/text/LocalizationManager.h"

#include <gmock/gmock.h>

namespace {

struct Time : testing::Test {
    Time() { LocalizationManager::ChangeLanguage(LocalizationManager::English); }

    QDateTime In(std::chrono::milliseconds span) const { return engine.clock.UtcNow().addMSecs(span.count()); }

    TestEngine engine;
    // Built on the engine, so it has to be declared after it.
    KitDriver stage{engine};
    int finishes = 0;
    std::function<void()> onFinished = [this] { ++finishes; };
};

TEST_F(Time, ACountDownShowsItsFormatAndSleepsUntilThatTextChanges)
{
    using enum CountDown::CountDownFormat;
    // Each row gives the time left, the text, how long that text holds and the next one.
    // OnlySeconds rounds to the nearest second, so 59.6 s shows 60 until 59.5 s; the other formats
    // round down. NoDayCompleteTime lets the hours run past 24.
    const std::tuple<std::chrono::milliseconds, CountDownFormat, QString, Seconds, QString> cases[] = {
        {50h, OnlyDay, "2 days", 2h, "1 day"},
        {59'600ms, OnlySeconds, "60", 100ms, "59"},
        {5s, OnlySeconds, "05", 500ms, "04"},
        {59'600ms, NoDayCompleteTime, "00:00:59", 600ms, "00:00:58"},
        {26h + 3min + 4'900ms, NoDayCompleteTime, "26:03:04", 900ms, "26:03:03"},
        {24h + 300ms, TimeWithDay, "1 day and 00:00:00", 300ms, "23:59:59"},
    };
    for (const auto& [rest, format, text, sleep, next] : cases) {
        CountDown countDown;
        countDown.StartTimer(In(rest), {}, format);
        engine.Settle();
        EXPECT_EQ(countDown.Text(), text);
        // On the boundary itself the old text still holds, so the wake comes one millisecond
        // later.
        EXPECT_EQ(engine.loop.NextFrameTime(), engine.clock.After(sleep + 1ms)) << qPrintable(text);

        engine.Advance(sleep + 1ms);
        EXPECT_EQ(countDown.Text(), next);
    }
}

TEST_F(Time, ACountDownEndsOnceUnlessItIsStoppedAndItsActionMayStartTheNext)
{
    CountDown countDown;
    // An end already past does not run the action inside StartTimer, but on a later pass of the
    // engine, and once only.
    countDown.StartTimer(In(-5s), onFinished, CountDownFormat::OnlySeconds);
    EXPECT_EQ(finishes, 0);
    engine.Advance(3s);
    EXPECT_EQ(countDown.Text(), "00");
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(engine.loop.NextFrameTime());

    // The end is worked out when the action runs, two seconds in, so the second countdown ends at
    // about four: nothing has finished at 3.9 s, and it has at 4.1 s.
    const auto next = [&] { countDown.StartTimer(In(2s), onFinished, CountDownFormat::TimeWithDay); };
    countDown.StartTimer(In(2s), next, CountDownFormat::OnlyDay);
    engine.Advance(3.9s);
    EXPECT_EQ(finishes, 1);
    engine.Advance(0.2s);
    EXPECT_EQ(countDown.Text(), "00:00");
    EXPECT_EQ(finishes, 2);

    // Stopping leaves the last text in place and drops the action, even after the end has gone by.
    countDown.StartTimer(In(9s), onFinished, CountDownFormat::OnlySeconds);
    countDown.StopTimer();
    engine.Advance(10s);
    EXPECT_EQ(countDown.Text(), "09");
    EXPECT_EQ(finishes, 2);
}

TEST_F(Time, ACountDownRestsWithItsWindowAndEndsWhenThatIsBack)
{
    SceneManager scenes;
    auto* window = scenes.Persistent().Create<SceneObject>();
    CountDown countDown(window);
    countDown.StartTimer(In(5s), onFinished, CountDownFormat::OnlySeconds);

    // The end passes while the window is inactive; the action is held back, not lost, and runs
    // once the window is active again.
    window->SetActive(false);
    engine.Advance(10s);
    EXPECT_EQ(finishes, 0);

    window->SetActive(true);
    engine.Settle();
    EXPECT_EQ(finishes, 1);
}

TEST_F(Time, ALabelFollowsTheLanguageAndSleepsOutOfSight)
{
    QQuickItem& label = stage.Show(QByteArray("import Pimora.Shell\nCountDownLabel { format: CountDown.TimeWithDay }"));
    label.setProperty("until", In(25h + 500ms));
    // The text follows the language at once, without the clock moving.
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
    EXPECT_EQ(label.property("text"), "۱ روز و ۰۱:۰۰:۰۰");

    // A hidden label asks for no wake at all. Shown again it catches up directly: 25 hours less a
    // minute is one day and 59 minutes.
    label.setVisible(false);
    engine.Advance(1min);
    EXPECT_FALSE(engine.loop.NextFrameTime());
    label.setVisible(true);
    EXPECT_EQ(label.property("text"), "۱ روز و ۰۰:۵۹:۰۰");
}

TEST_F(Time, VipPeriodsCountYearsOf360DaysAndMonthsOf30)
{
    // Only the largest unit is named and the rest is dropped: 359 days are 11 months with 29 days
    // over, while 360 are already a year.
    const std::pair<int, QString> cases[] = {{360, "1 year"}, {720, "2 years"}, {359, "11 months"}, {30, "1 month"},
                                             {29, "29 days"}, {1, "1 day"},     {0, "0 days"}};
    for (const auto& [days, text] : cases)
        EXPECT_EQ(Utility::SecondsToYearsOrMonthsOrDays(days * 86'400), text);
}

TEST_F(Time, PastDaysAreThoseOfThePlayersOwnZone)
{
    // It is 15:30 in Tehran.
    EXPECT_EQ(Utility::daysAgo(In(-15h)), " Today 00:30");
    // Calendar days count, not spans of 24 hours: 66 hours and 25 minutes are less than three full
    // days, but reach back over three midnights.
    EXPECT_EQ(Utility::daysAgo(In(-18h - 25min)), " Yesterday 21:05");
    EXPECT_EQ(Utility::daysAgo(In(-66h - 25min)), "3 days ago 21:05");
}

} // namespace
