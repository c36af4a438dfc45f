#include "GroupsFixture.h"
#include "people/groups/page/GroupPageWindows.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct GroupsPage : GroupsTest {
    // Opens the group of that name from the groups sub-tab.
    void OpenGroup(const QString& name)
    {
        OpenGroupsTab();
        const int row = GroupRows().indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        app.Tap(QString("groupButton[%1]").arg(row));
        engine.Advance(1s);
    }

    void Option(const QString& name)
    {
        app.Tap("optionsBtn");
        engine.Advance(1s);
        app.Tap(name);
        engine.Advance(1s);
    }

    QStringList MemberRows()
    {
        QStringList names;
        for (int i = 0; i < app.Count("groupMemberItem"); ++i)
            names << app.Property(QString("groupMemberItem[%1]").arg(i), "text").toString();
        return names;
    }

    void TickRow(const QString& name)
    {
        app.Tap(QString("groupMemberItem[%1]/selectBtn").arg(MemberRows().indexOf(name)));
    }

    const standin::Groups::Member* MemberOf(int groupId, int playerId)
    {
        const standin::Groups::Private* group = standIn.groups.Find(groupId);
        return group ? group->Of(playerId) : nullptr;
    }

    // How far below the page's top the chat tab begins.
    double ChatTop()
    {
        QQuickItem* chat = app.Find("chatTab");
        if (!chat)
            return -1;
        QQuickItem* page = chat->parentItem()->parentItem()->parentItem();
        return chat->mapToItem(page, QPointF(0, 0)).y();
    }

    static Window_GroupsSelected& Page() { return *Window_GroupsSelected::instance; }
};

} // namespace

// The admin of a private group gets its four options and no leaving; any other member only leaves. Either sees the
// group's chat and a members request; opening the options stops the games tab's refresh.
TEST_F(GroupsPage, TheOptionsFollowTheMembershipAndStopTheRoomsRefresh)
{
    const int other = MakePlayer("Sara");
    MakeGroup("Own club", Player().ID);
    MakeGroup("Her club", other, {Player().ID});
    EnterMainScene();

    struct Case {
        QString group;
        GroupMembershipTypes type;
        bool admin;
    };
    for (const Case& test :
         {Case{"Own club", GroupMembershipTypes::Admin, true}, Case{"Her club", GroupMembershipTypes::Normal, false}}) {
        SCOPED_TRACE(test.group.toStdString());
        OpenGroup(test.group);
        ASSERT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsSelected));
        EXPECT_EQ(Tab().selectedGroupName, test.group);
        EXPECT_EQ(Tab().selectedGroupmMemberType, test.type);
        EXPECT_EQ(Page().property("chatTopInset").toInt(), 237);
        EXPECT_TRUE(Page().property("chatPanel").value<ViewObject*>());
        EXPECT_FALSE(Tab().selectedGroupMemebers.empty());

        app.Tap("gamesTabBtn");
        engine.Advance(1s);
        EXPECT_TRUE(Tab().groupGamesTabIsOpen);
        app.Tap("optionsBtn");
        engine.Advance(1s);
        EXPECT_FALSE(Tab().groupGamesTabIsOpen);
        EXPECT_EQ(app.Shows("openEditGroupBtn"), test.admin);
        EXPECT_EQ(app.Shows("addMemberBtn"), test.admin);
        EXPECT_EQ(app.Shows("removeMemberBtn"), test.admin);
        EXPECT_EQ(app.Shows("removeGroupBtn"), test.admin);
        EXPECT_EQ(app.Shows("leaveGroupBtn"), !test.admin);
        app.Tap("closeOptionsBtn");
        engine.Advance(1s);
        EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsOptions));
        app.Tap("backFromSelectedGroupBtn");
        engine.Advance(1s);
        EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsSelected));
        EXPECT_FALSE(Page().property("chatPanel").value<ViewObject*>());
    }
}

// A public group has neither options nor a members request, and sits its chat a little higher than a private one.
TEST_F(GroupsPage, APublicGroupHasNoOptionsNorMembers)
{
    MakeGroup("Own club", Player().ID);
    EnterMainScene();
    OpenGroupsTab();
    app.Tap("groupButton[0]");
    engine.Advance(1s);
    ASSERT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsSelected));
    EXPECT_TRUE(Tab().selectedGroupIsGlobal);
    EXPECT_FALSE(app.Shows("optionsBtn"));
    EXPECT_THAT(Tab().selectedGroupMemebers, IsEmpty());
    EXPECT_EQ(Page().property("chatTopInset").toInt(), 235);
    EXPECT_TRUE(Page().property("chatPanel").value<ViewObject*>());
    const double publicTop = ChatTop();
    ASSERT_GT(publicTop, 0);

    app.Tap("backFromSelectedGroupBtn");
    engine.Advance(1s);
    OpenGroup("Own club");
    EXPECT_NEAR(ChatTop(), publicTop * 237 / 235, 0.5);
}

// Adding offers the accepted friends who are neither members nor invited, invites those ticked and tells their devices.
TEST_F(GroupsPage, AddingOffersOnlyFriendsOutsideTheGroupAndInvitesTheTicked)
{
    const int ali = MakePlayer("Ali"), sara = MakePlayer("Sara"), reza = MakePlayer("Reza"), mina = MakePlayer("Mina"),
              omid = MakePlayer("Omid");
    for (const int id : {ali, sara, reza, omid})
        Befriend(id);
    Befriend(mina, FriendshipState::WaitingForMe);
    const int group = MakeGroup("Chess club", Player().ID, {reza}, {sara});
    EnterMainScene();

    OpenGroup("Chess club");
    Option("addMemberBtn");
    EXPECT_THAT(MemberRows(), ElementsAre("Ali", "Omid"));
    EXPECT_FALSE(app.Shows("noFriendsToAddInAddRemovePanel"));

    app.Tap("addMembersBtn"); // nothing ticked: nothing sent
    engine.Advance(1s);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsAddRemove));

    TickRow("Omid");
    TickRow("Ali");
    TickRow("Omid");
    app.Tap("addMembersBtn");
    engine.Advance(1s);
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsAddRemove));
    ASSERT_TRUE(MemberOf(group, ali));
    EXPECT_FALSE(MemberOf(group, omid));
    EXPECT_EQ(PushesSent().size(), 1);
    EXPECT_TRUE(Tab().selectedGroupMemebers.Find(
        [ali](const Record<GroupMember>& member) { return member->UserInfo->ID == ali; }));

    // Opened again, the window drops the last opening's ticked rows before the friends come.
    Option("addMemberBtn");
    TickRow("Omid");
    app.Tap("backFromAddRemovePanelBtn");
    engine.Advance(1s);
    hub.Delay<GetFriendsReq>(3s);
    Option("addMemberBtn");
    EXPECT_THAT(MemberRows(), IsEmpty());
    EXPECT_FALSE(app.Shows("noFriendsToAddInAddRemovePanel"));
    engine.Advance(3s);
    EXPECT_THAT(MemberRows(), ElementsAre("Omid"));
    EXPECT_THAT(Tab().freindsToAddToGroup, IsEmpty());
    hub.Restore<GetFriendsReq>();
}

// Removing offers the accepted members but the player, and removes those ticked; with nobody to offer, the note shows.
TEST_F(GroupsPage, RemovingOffersAcceptedMembersButThePlayer)
{
    const int ali = MakePlayer("Ali"), sara = MakePlayer("Sara"), reza = MakePlayer("Reza");
    const int group = MakeGroup("Chess club", Player().ID, {ali, reza}, {sara});
    MakeGroup("Quiet club", Player().ID, {}, {sara});
    EnterMainScene();

    OpenGroup("Chess club");
    Option("removeMemberBtn");
    EXPECT_THAT(MemberRows(), ElementsAre("Ali", "Reza"));
    TickRow("Reza");
    app.Tap("removeMembersBtn");
    engine.Advance(1s);
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsAddRemove));
    EXPECT_FALSE(MemberOf(group, reza) && MemberOf(group, reza)->Status == int(GroupMembershipStatuses::Accepted));
    ASSERT_TRUE(MemberOf(group, ali));

    app.Tap("backFromSelectedGroupBtn");
    engine.Advance(1s);
    OpenGroup("Quiet club");
    Option("removeMemberBtn");
    EXPECT_THAT(MemberRows(), IsEmpty());
    EXPECT_TRUE(app.Shows("noFriendsToAddInAddRemovePanel"));
}

// Removing the group, as leaving it, closes the page and the group goes from the list.
TEST_F(GroupsPage, RemovingTheGroupClosesThePageAndRefreshesTheList)
{
    const int ali = MakePlayer("Ali");
    const int group = MakeGroup("Chess club", Player().ID, {ali});
    EnterMainScene();

    OpenGroup("Chess club");
    Option("removeGroupBtn");
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsSelected));
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::GroupsOptions));
    EXPECT_FALSE(MemberOf(group, Player().ID));
    EXPECT_FALSE(GroupRows().contains("Chess club"));
}
