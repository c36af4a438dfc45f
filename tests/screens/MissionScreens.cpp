#include "Screens.h"
#include "appdriver/AppTest.h"
#include "platform/Preferences.h"
#include "standin/families/Missions.h"

namespace {

struct MissionScreens : AppTest {
    MissionScreens() { standin::OfferBuiltInMissions(standIn); }

    // Dereferences the current set unchecked, so the player must have one.
    standin::DailyMissions::Set& Set() { return *standin::DailyMissions::Of(standIn).Current(Player()); }
    void SetProgress(int missionId, int amount, bool claimed = false)
    {
        // An ID that is not in the set changes nothing, without a failure.
        for (auto& mission : Set().List.Edit()) {
            if (mission->ID == missionId) {
                mission.Edit().CurrentAmount = amount;
                mission.Edit().Claimed = claimed;
            }
        }
    }
    void Enter()
    {
        EnterMainScene();
        // Marks this set as seen under its own key before time moves on.
        platform::Preferences::Instance->SetInt("SeenDailyMission" + Set().Key, 1);
        engine.Advance(3s);
    }
};

// One mission to play, one to claim and one claimed; the header counts two done.
TEST_F(MissionScreens, DailyMissions)
{
    SetProgress(1, 1);
    SetProgress(2, 2);
    SetProgress(3, 1, true);
    Enter();
    app.Tap("dailyMissionBtn");
    engine.Advance(1s);
    DrawScreens(app, "daily-missions");
}

TEST_F(MissionScreens, DailyMissionProgress)
{
    SetProgress(1, 2);
    Enter();
    auto mission = *Set().List.begin();
    mission.Edit().CurrentAmount = 3;
    standIn.hub.PushTo(Player().ID, nimbo::DailyMissionUpdated{.Mission = mission});
    // Leaves time for the pushed progress to be shown and to play out.
    engine.Advance(6s);
    DrawScreens(app, "daily-mission-progress");
}

} // namespace
