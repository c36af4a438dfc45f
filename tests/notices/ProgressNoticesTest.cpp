#include "appdriver/AppTest.h"
#include "appdriver/ProbeWindow.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Missions.h"
#include "messages/hub/Profile.h"
#include "shell/Ports.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Achievements and missions go into one list, so their order among each other can be checked; the
// tests give the two kinds different IDs to tell them apart. The webview flag starts as true, so
// false proves that a call hid it.
struct LayersAbove : QObject, shell::GameScreen, shell::AchievementNotices, shell::MissionNotices {
    bool IsGameOpen() const override { return gameIsOpen; }
    void ShowOrHideWebview(bool show) override { showsWebview = show; }
    void ShowAchievementUnlocked(const nimbo::Achievement& achievement) override { shown.push_back(achievement.ID); }
    void ShowMissionProgress(const nimbo::MissionTask& mission) override { shown.push_back(mission.ID); }

    bool gameIsOpen = false;
    bool showsWebview = true;
    std::vector<int> shown;
};

struct ShellServices : AppTest {
    void SetUp() override
    {
        EnterMainScene();
        shell::gameScreen.Connect(&above);
        shell::achievementNotices.Connect(&above);
        shell::missionNotices.Connect(&above);
    }

    void PushAchievement(int id)
    {
        nimbo::NewAchievementUnlocked push;
        push.Achievement.Edit().ID = id;
        hub.Push(push);
    }
    void PushMission(int id, bool claimed = false)
    {
        nimbo::DailyMissionUpdated push;
        push.Mission.Edit().ID = id;
        push.Mission.Edit().Claimed = claimed;
        hub.Push(push);
    }
    // Advances first, then returns the live list rather than a copy.
    const std::vector<int>& ShownAfter(Seconds span)
    {
        engine.Advance(span);
        return above.shown;
    }

    LayersAbove above;
};

TEST_F(ShellServices, UnclaimedMissionsComeInOrderFourSecondsApart)
{
    PushMission(1);
    PushMission(2, true);
    // An update without a mission, and below it one without an achievement, must be skipped
    // without using up a turn, like the claimed mission 2.
    hub.Push(nimbo::DailyMissionUpdated{});
    hub.Push(nimbo::NewAchievementUnlocked{});
    PushMission(3);

    // Nothing by 3.8 seconds, the first notice by 7.8 and the second by 8.2: one at about four
    // seconds and the next four later. Had a skipped update taken a turn, mission 3 would come too
    // late.
    EXPECT_THAT(ShownAfter(3.8s), IsEmpty());
    EXPECT_THAT(ShownAfter(4s), ElementsAre(1));
    EXPECT_THAT(ShownAfter(0.4s), ElementsAre(1, 3));
    EXPECT_THAT(ShownAfter(10s), ElementsAre(1, 3));

    // The queue has been empty for a while, and a new mission must set it going again.
    PushMission(4);
    EXPECT_THAT(ShownAfter(4s), ElementsAre(1, 3, 4));
}

TEST_F(ShellServices, AGameThatStartsDuringThePauseHoldsNoticesBackToo)
{
    PushMission(1);
    PushAchievement(20);
    engine.Advance(1s);

    // The game opens one second into the pause, when both notices are already waiting.
    above.gameIsOpen = true;
    EXPECT_THAT(ShownAfter(10s), IsEmpty());

    above.gameIsOpen = false;
    // Nothing comes at once when the game closes. The achievement follows between 1.8 and 2.2
    // seconds and the mission by 4.2, although the mission was pushed first.
    EXPECT_THAT(ShownAfter(1.8s), IsEmpty());
    EXPECT_THAT(ShownAfter(0.4s), ElementsAre(20));
    EXPECT_THAT(ShownAfter(2s), ElementsAre(20, 1));
}

TEST_F(ShellServices, ALevelUpHoldsBackOnlyAchievements)
{
    engine.Advance(5s);
    UI_Manager::Instance->isInLevelUp = true;
    PushAchievement(20);
    PushMission(1);
    // The mission passes while the level-up is on; the achievement waits and comes within 2.2
    // seconds of its end.
    EXPECT_THAT(ShownAfter(5s), ElementsAre(1));

    UI_Manager::Instance->isInLevelUp = false;
    EXPECT_THAT(ShownAfter(2.2s), ElementsAre(1, 20));
}

TEST_F(ShellServices, AnAvatarOpensItsPlayersProfileButNotABots)
{
    const ProbeWindow& profile = ProbeWindow::For(WindowType::OthersProfile);
    std::function<void()> avatarButton;

    for (const int id : {77, -2}) {
        UI_Manager::SetAvatarButtonHandler(avatarButton, id);
        // The handler for the bot's ID must be callable too and simply open nothing, as calling an
        // empty std::function would throw.
        avatarButton();
    }

    ASSERT_EQ(profile.openings.size(), 1);
    EXPECT_EQ(profile.openings[0].Get<int>(0), 77);
}

TEST_F(ShellServices, InAGameOnlyAnotherPlayersAvatarBringsTheirProfileOverIt)
{
    const ProbeWindow& profile = ProbeWindow::For(WindowType::OthersProfile);
    const int ownId = NetworkManager::ActiveUser->ID;

    // No player, a bot and the player's own avatar must all be ignored; only the last ID is
    // another player.
    for (const int id : {0, -2, ownId, ownId + 1})
        UI_Manager::Instance->AvatarClickedInGame(id);
    // The profile opens with a delay, not yet at 0.1 seconds but by 0.3.
    engine.Advance(0.1s);
    EXPECT_THAT(profile.openings, IsEmpty());
    engine.Advance(0.2s);

    ASSERT_EQ(profile.openings.size(), 1);
    EXPECT_EQ(profile.openings[0].Get<int>(0), ownId + 1);
    EXPECT_TRUE(profile.openings[0].Get<bool>(1));
    // Both the webview and the game's layer have to go, or they would cover the profile.
    EXPECT_FALSE(above.showsWebview);
    EXPECT_FALSE(Stage::Instance->ItemOf(Layer::Game).isVisible());
}

} // namespace
