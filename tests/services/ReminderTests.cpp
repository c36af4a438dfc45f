/*
 * Checks which local reminders are pending after the app is left or reopened. Pausing and resuming
 * go through the shared platform Lifecycle, and the tests then read the app's reminders back as a
 * map from identifier to delay in seconds. All times come from the engine's clock or from the
 * hub's snapshot, so the delays can be compared exactly.
 */
#include "appdriver/AppTest.h"
#include "messages/hub/Missions.h"
#include "platform/Lifecycle.h"
#include "shell/reminders/LocalNotificationManager.h"
#include "ui/text/Texts.h"

using testing::IsEmpty;

namespace {

using Delays = std::map<int, double>; // seconds, by identifier

// One, two and seven days: 86,400 s × 7 = 604,800 s.
const Delays Comeback{{24, 86'400}, {25, 172'800}, {26, 604'800}};

struct Reminders : AppTest {
    static void Leave() { platform::Lifecycle::Instance->SetPaused(true); }
    static void ComeBack() { platform::Lifecycle::Instance->SetPaused(false); }

    Delays Scheduled() const
    {
        Delays delays;
        for (const auto& [id, reminder] : app.Reminders())
            delays[id] = reminder.delay.count();
        return delays;
    }
};

} // namespace

TEST_F(Reminders, LeavingSchedulesTheComebackRemindersAndReturningCancelsThem)
{
    EnterMainScene();
    Leave();

    EXPECT_THAT(Scheduled(), testing::IsSupersetOf(Comeback));
    EXPECT_EQ(app.Reminders().at(24).title, Texts::Get("Game_Name"));
    EXPECT_EQ(app.Reminders().at(24).message, Texts::Get("local_notif1"));
    EXPECT_EQ(app.Reminders().at(25).message, Texts::Get("local_notif2") + " \U0001F642");
    EXPECT_EQ(app.Reminders().at(26).message, Texts::Get("local_notif3") + " \u2764\uFE0F");

    ComeBack();
    EXPECT_THAT(Scheduled(), IsEmpty());

    LocalNotificationManager::CreateNotification(1, 1s, {}, {});
    EXPECT_EQ(app.Reminders().at(1).title + app.Reminders().at(1).message, "  ");
}

TEST_F(Reminders, TheWheelsLatestTimeIsScheduledAtEachLeavingUntilItHasPassed)
{
    EnterMainScene();
    const QDateTime now = engine.clock.LocalNow();
    // The second call replaces 900 with 600, and the third, already past, replaces nothing. The
    // delays below therefore count down to 600.
    for (const int seconds : {900, 600, -5})
        LocalNotificationManager::SetWheelOfFortuneNotif(now.addSecs(seconds));
    EXPECT_FALSE(Scheduled().contains(100));

    for (const int passed : {0, 200, 600}) {
        engine.clock.SetUtcNow(now.addSecs(passed));
        ComeBack();
        Leave();
        EXPECT_EQ(Scheduled().contains(100), passed < 600);
        // For a missing identifier, operator[] on the temporary map yields 0, which matches 600 -
        // 600 in the last round.
        EXPECT_EQ(Scheduled()[100], 600 - passed);
    }
}

TEST_F(Reminders, TheMissionsReminderComesThreeHoursBeforeTheResetAndIsNotSaved)
{
    Record<nimbo::Missions> missions;
    standIn.snapshotParts.emplace_back([&](auto&, nimbo::AuthenticateRes& res) { res.DailyMissions = missions; });
    const auto afterStart = [this] {
        EnterMainScene();
        LocalNotificationManager::SetDailyMissionNotif();
        return Scheduled();
    };

    EXPECT_THAT(afterStart(), IsEmpty());
    // Three hours are 10,800 s, so this leaves no delay and no reminder; 10,801 leaves one of 1 s.
    missions.Edit().RemainTime = 10'800;
    EXPECT_THAT(afterStart(), IsEmpty());
    missions.Edit().RemainTime = 10'801;
    EXPECT_EQ(afterStart(), (Delays{{30, 1}}));

    Leave();
    ComeBack();
    Leave();
    // Exact equality shows that reminder 30 was cancelled on return and not scheduled again.
    EXPECT_EQ(Scheduled(), Comeback);
}
