#include "GroupsFixture.h"
#include "messages/chat/Chat.h"
#include "people/groups/invitations/GroupRequestsPanel.h"

using namespace nimbo;
using testing::ElementsAre;

namespace {

struct GroupsInvitations : GroupsTest {
    // The groups tab must be showing, since the button is on it.
    void OpenInvitations()
    {
        app.Tap("showReqsustBtn");
        engine.Advance(1s);
    }

    QStringList InvitationRows()
    {
        QStringList names;
        for (int i = 0; i < app.Count("groupRequestItem"); ++i)
            names << app.Property(QString("groupRequestItem[%1]").arg(i), "text").toString();
        return names;
    }

    // The channel and push token of each join message that the chat server has received so far.
    // Nothing is cleared, so a later call returns the earlier joins too.
    std::vector<std::pair<int, QString>> JoinsTold()
    {
        std::vector<std::pair<int, QString>> joins;
        for (const chat::JoinedGroupReq& join : standIn.chat.Received<chat::JoinedGroupReq>())
            joins.emplace_back(join.ChannelID, join.UserInfo->FirebaseToken);
        return joins;
    }
};

} // namespace

// Accepting tells the chat server with the player's push token and moves the group into the list; rejecting the last
// invitation hides the badge and shows the note.
TEST_F(GroupsInvitations, AcceptingJoinsTheGroupsChannelAndRejectingTheLastShowsTheNote)
{
    // Set before the app starts, so that it is the token the app knows when it joins.
    Player().FirebaseToken = "my-token";
    const int sara = MakePlayer("Sara");
    MakeGroup("Mine", Player().ID);
    const int owls = MakeGroup("Night owls", sara, {}, {Player().ID});
    const int birds = MakeGroup("Early birds", sara, {}, {Player().ID});
    standIn.groups.Find(birds)->Icon = 3;
    EnterMainScene();
    hub.PushTo(Player().ID, GroupStatusChangedPersonalEvent{
                                .GroupID = 90, .GroupName = "Bannered", .Status = GroupPersonalEvent::Received});
    engine.Advance(1s);
    OpenGroupsTab();
    EXPECT_EQ(Tab().RequestCount(), 2);
    // The banner must be up at this point, or its absence after the list opens would prove
    // nothing.
    ASSERT_TRUE(app.ShowsText("Bannered"));
    OpenInvitations();

    ASSERT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsRequests));
    EXPECT_THAT(InvitationRows(), ElementsAre("Night owls", "Early birds"));
    EXPECT_EQ(app.Property("groupRequestItem[1]/groupIcon", "groupIconId"), 3);
    EXPECT_EQ(app.Property("groupRequestItem[1]", "glyph"), "");
    EXPECT_FALSE(app.Shows("noRequests"));
    EXPECT_FALSE(app.ShowsText("Bannered")) << "the invitation banner is dismissed";

    app.Tap("groupRequestItem[0]/acceptBtn");
    engine.Advance(1s);
    EXPECT_THAT(InvitationRows(), ElementsAre("Early birds"));
    EXPECT_THAT(JoinsTold(), ElementsAre(std::pair(ChatManager::GetGroupChannelId(owls), QString("my-token"))));
    EXPECT_TRUE(GroupRows().contains("Night owls"));
    EXPECT_EQ(Tab().RequestCount(), 1);
    EXPECT_FALSE(app.Shows("noRequests"));

    // Row 0 is now "Early birds", since the accepted invitation has left the list and the other
    // moved up.
    app.Tap("groupRequestItem[0]/rejectBtn");
    engine.Advance(1s);
    EXPECT_EQ(app.Count("groupRequestItem"), 0);
    EXPECT_EQ(Tab().RequestCount(), 0);
    EXPECT_FALSE(app.Shows("requestCount"));
    EXPECT_TRUE(app.Shows("noRequests"));
    EXPECT_FALSE(standIn.groups.Find(birds)->Of(Player().ID));
    // Still the one join from before: a rejection tells the chat server nothing.
    EXPECT_EQ(JoinsTold().size(), 1);
}

// A row made from a push, which names no icon, shows the default one, also when the list is opened again; a listed
// invitation shows its group's icon, whatever its id.
TEST_F(GroupsInvitations, AnInvitationPushedWhileTheListShowsIsAddedWithoutAnIcon)
{
    const int cats = MakeGroup("Cats", MakePlayer("Sara"), {}, {Player().ID});
    // Icon 0 is chosen on purpose: a listed invitation must show its icon even then and not fall
    // back to the default glyph.
    standIn.groups.Find(cats)->Icon = 0;
    EnterMainScene();
    OpenGroupsTab();
    OpenInvitations();
    ASSERT_THAT(InvitationRows(), ElementsAre("Cats"));

    for (const int group : {0, 50}) // the first names no group, and adds nothing
        hub.PushTo(Player().ID, GroupStatusChangedPersonalEvent{
                                    .GroupID = group, .GroupName = "Owls", .Status = GroupPersonalEvent::Received});
    engine.Advance(1s);
    // The first pass looks at the rows as the push left them. Its end closes and opens the list,
    // so the second pass looks at rows that are built from what the tab kept.
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "opened again" : "pushed");
        EXPECT_THAT(InvitationRows(), ElementsAre("Cats", "Owls"));
        EXPECT_TRUE(app.Shows("groupRequestItem[0]/groupIcon"));
        EXPECT_EQ(app.Property("groupRequestItem[0]", "glyph"), "");
        // A row shows either an icon or a glyph: "Cats" has an icon and an empty glyph, "Owls" the
        // glyph "group" and no icon.
        EXPECT_FALSE(app.Shows("groupRequestItem[1]/groupIcon"));
        EXPECT_EQ(app.Property("groupRequestItem[1]", "glyph"), "group");
        EXPECT_FALSE(app.Shows("noRequests"));
        app.Tap("backFromRequestsPanel");
        engine.Advance(1s);
        OpenInvitations();
    }
}

// The answer belongs to the tab: leaving the list before the reply still refreshes and still tells the chat server.
TEST_F(GroupsInvitations, AnAcceptAnsweredAfterTheListClosedStillRefreshesAndJoins)
{
    const int owls = MakeGroup("Night owls", MakePlayer("Sara"), {}, {Player().ID});
    EnterMainScene();
    OpenGroupsTab();
    OpenInvitations();
    app.Tap("groupRequestItem[0]/acceptBtn");
    // No time passes between the two taps, so the list closes before the reply to the accept has
    // come.
    app.PressBack();
    engine.Advance(1s);

    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsRequests));
    EXPECT_EQ(JoinsTold().size(), 1);
    EXPECT_TRUE(GroupRows().contains("Night owls"));
    EXPECT_EQ(standIn.groups.Find(owls)->Of(Player().ID)->Status, int(GroupMembershipStatuses::Accepted));
}

// The friend-request list kept under the group requests' window shows what it is given.
TEST_F(GroupsInvitations, TheKeptRequestListShowsItsRowsOrItsNote)
{
    EnterMainScene();
    // GroupRequests is not the GroupsRequests window of the tests above. It is opened through the
    // manager and filled by hand.
    UI_Manager::Instance->OpenWindow(WindowType::GroupRequests);
    engine.Advance(1s);
    auto* panel = qobject_cast<GroupRequestsPanel*>(UI_Manager::Instance->GetWindow(WindowType::GroupRequests));
    ASSERT_NE(panel, nullptr);
    const auto request = [](int id, const QString& name) {
        return Friend{.UserInfo = ShortUserInfo{.ID = id, .Nickname = name},
                      .FriendshipState = FriendshipState::WaitingForMe};
    };
    panel->SetFriendRequests(Records<Friend>{Record<Friend>(request(7, "Ali")), Record<Friend>(request(8, "Bita"))});
    engine.Advance(1s);
    EXPECT_EQ(app.Count("friendRequestItem"), 2);
    EXPECT_FALSE(app.Shows("noRequestPanel"));
    // A default-made list and Empty() are tried in turn. Either must clear the rows and bring up
    // the note; the first also replaces the two rows given before.
    for (const Records<Friend>& none : {Records<Friend>(), Records<Friend>::Empty()}) {
        panel->SetFriendRequests(none);
        engine.Advance(1s);
        EXPECT_EQ(app.Count("friendRequestItem"), 0);
        EXPECT_TRUE(app.Shows("noRequestPanel"));
    }
}
