#include "Screens.h"
#include "appdriver/AppTest.h"
#include "chat/connection/ChatConnection.h"
#include "standin/families/Levels.h"

namespace {

constexpr int GroupsLevel = 3;

// The steps that lead into the people window and its groups, and those of a first chat.
struct TutorialSocialScreens : AppTest {
    void TapAndWait(const QString& path)
    {
        app.Tap(path);
        engine.Advance(1s);
    }

    // The level-up that opens the public groups, claimed.
    void ReachTheGroupsLevel()
    {
        Player().PublicGroupTutorialEnded = false;
        Player().CurrentXpLevel = standin::XpLevelAt(GroupsLevel - 1);
        Player().CurrentXpLevel.Edit().ClaimedXp = Player().CurrentXpLevel->MaxXp;
        standin::Levels::Of(standIn).Queue = {};
        EnterMainScene();
        engine.Advance(1s);
        TapAndWait("claimButton");
        // Until the reward has flown into the header.
        engine.Advance(3s);
    }

    // A guest with a friend, who has not been shown how to play with friends.
    void OpenFriendsChat()
    {
        Player().FriendlyMatchTutorialEnded = false;
        standin::Account& sara = standIn.accounts.Create();
        sara.Nickname = "Sara";
        sara.IsVerified = true;
        standIn.friendships.Ask(Player().ID, sara.ID);
        standIn.friendships.Accept(sara.ID, Player().ID);
        EnterMainScene();
        ASSERT_TRUE(engine.AdvanceUntil(
            [] { return ChatConnection::Instance && ChatConnection::Instance->IsChatConnected(); }, 10s));
        TapAndWait("Footer/friendsTabBtn");
        TapAndWait("friendButton");
    }
};

TEST_F(TutorialSocialScreens, PeopleTab)
{
    ReachTheGroupsLevel();
    DrawScreens(app, "tutorial-groups-1");
}

TEST_F(TutorialSocialScreens, FirstPublicGroup)
{
    ReachTheGroupsLevel();
    TapAndWait("Footer/friendsTabBtn");
    DrawScreens(app, "tutorial-groups-2");
}

TEST_F(TutorialSocialScreens, SuggestGame)
{
    OpenFriendsChat();
    DrawScreens(app, "tutorial-friendly-1");
}

TEST_F(TutorialSocialScreens, GameMenu)
{
    OpenFriendsChat();
    TapAndWait("ChatUiManager/suggestGameButton");
    DrawScreens(app, "tutorial-friendly-2");
}

// In a public group, where a guest must register to write.
TEST_F(TutorialSocialScreens, Register)
{
    standIn.configs.Chat.Edit().EnableForGuest = false;
    Player().FriendlyMatchTutorialEnded = false;
    Player().CurrentXpLevel = standin::XpLevelAt(GroupsLevel);
    EnterMainScene();
    TapAndWait("Footer/friendsTabBtn");
    TapAndWait("groupsTabBtn");
    TapAndWait("firstPublicGroup");
    TapAndWait("ChatUiManager/suggestGameButton");
    TapAndWait("FriendlyMatchTutorialPhase/okButton");
    DrawScreens(app, "tutorial-friendly-3");
}

} // namespace
