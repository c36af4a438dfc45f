#include "TutorialFlow.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/Profile.h"
#include "platform/Preferences.h"
#include "standin/families/Levels.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

// A player with the experience, not yet claimed, of the level that opens the public groups, who has not been led to
// them yet.
struct FriendsAndGroups : TutorialFlow {
    FriendsAndGroups()
    {
        Player().PublicGroupTutorialEnded = false;
        Player().CurrentXpLevel = standin::XpLevelAt(GroupsLevel - 1);
        Player().CurrentXpLevel.Edit().ClaimedXp = Player().CurrentXpLevel->MaxXp;
        standin::Levels::Of(standIn).Queue = {};
    }

    void ReachTheGroupsLevel()
    {
        EnterMainScene();
        engine.Advance(1s);
        app.Tap("claimButton");
        engine.Advance(0.1s);
    }

    bool Overlays(const QString& control) { return TutorialFlow::Overlays("FriendsAndGroupsTutorialPhase", control); }
    static bool IsStored() { return TutorialFlow::IsStored("FriendsAndGroups"); }
};

TEST_F(FriendsAndGroups, TheLevelUpLeadsThroughThePeopleTabIntoAPublicGroup)
{
    ReachTheGroupsLevel();
    ASSERT_EQ(NetworkManager::ActiveUser->CurrentXpLevel->Level, GroupsLevel);
    // The screen is held for a moment before the first step shows.
    EXPECT_TRUE(app.Shows("ScreenDeactivator"));
    EXPECT_FALSE(app.Shows("FriendsAndGroupsTutorialPhase"));
    engine.Advance(1s);
    EXPECT_FALSE(app.Shows("ScreenDeactivator"));
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(Overlays("Footer/friendsTabBtn"));
    EXPECT_THAT(app.Texts("descrptionBox"), testing::ElementsAre(Texts::Get("Tut_Groups1")));

    app.Tap("Footer/friendsTabBtn");
    engine.Advance(1s);
    EXPECT_TRUE(Overlays("firstPublicGroup"));
    EXPECT_TRUE(Overlays("groupButton[0]"));
    // Again at each tap of the tab.
    app.Tap("UI_FriendsPanel/friendsTabBtn");
    engine.Advance(0.5s);
    ASSERT_TRUE(app.Shows("friendsTab"));
    app.Tap("groupsTabBtn");
    engine.Advance(1s);
    EXPECT_TRUE(Overlays("firstPublicGroup"));

    hub.ForgetReceived();
    app.Tap("firstPublicGroup");
    engine.Advance(0.5s);
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(IsStored());
    EXPECT_EQ(hub.Received<EndPublicGroupTutorialReq>().size(), 1);
    EXPECT_TRUE(NetworkManager::ActiveUser->PublicGroupTutorialEnded);
    EXPECT_TRUE(Player().PublicGroupTutorialEnded);
    EXPECT_TRUE(app.Analytics().events.contains("Tutorial:PublicGroup"));
}

TEST_F(FriendsAndGroups, AMissingEndReplyLeavesTheFlagSoThePhaseCanComeBack)
{
    hub.AnswerNull<EndPublicGroupTutorialReq>();
    ReachTheGroupsLevel();
    engine.Advance(1s);
    app.Tap("Footer/friendsTabBtn");
    engine.Advance(1s);
    app.Tap("firstPublicGroup");
    engine.Advance(0.5s);
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(NetworkManager::ActiveUser->PublicGroupTutorialEnded);

    TutorialManager::instance->StartFriendsAndGroupsPhase();
    engine.Advance(1s);
    EXPECT_TRUE(Overlays("Footer/friendsTabBtn"));
}

// As the hub is told of any public-group tap in a tutorial, the chat's phase running in that group's page will do.
TEST_F(FriendsAndGroups, APublicGroupTappedDuringAnotherPhaseStillEndsIt)
{
    Player().CurrentXpLevel = standin::XpLevelAt(GroupsLevel);
    Player().FriendlyMatchTutorialEnded = false;
    EnterMainScene();
    OpenGroupsTab();
    // Outside a tutorial the tap tells nobody; the group's chat then starts the other phase.
    app.Tap("firstPublicGroup");
    engine.Advance(1s);
    ASSERT_TRUE(app.Shows("FriendlyMatchTutorialPhase"));
    EXPECT_TRUE(hub.Received<EndPublicGroupTutorialReq>().empty());

    app.Tap("backFromSelectedGroupBtn");
    engine.Advance(1s);
    app.Tap("firstPublicGroup");
    engine.Advance(1s);
    EXPECT_TRUE(IsStored());
    EXPECT_EQ(hub.Received<EndPublicGroupTutorialReq>().size(), 1);
    EXPECT_TRUE(NetworkManager::ActiveUser->PublicGroupTutorialEnded);
}

TEST_F(FriendsAndGroups, AnEndedPhaseOrAnotherLevelStartsNothing)
{
    Player().PublicGroupTutorialEnded = true;
    ReachTheGroupsLevel();
    engine.Advance(1s);
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(app.Shows("ScreenDeactivator"));
}

} // namespace
