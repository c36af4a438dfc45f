#include "GroupsFixture.h"
#include "messages/chat/Chat.h"
#include "platform/LaunchOptions.h"

using namespace nimbo;
using testing::ElementsAre;

namespace {

struct GroupsFlow : GroupsTest {
    void Create(const QString& name)
    {
        app.Type("groupNameInput", name);
        app.Tap("createGroupBtn");
        engine.Advance(1s);
    }

    // The device starts again, signed in to another account; a tapped push message may make the start.
    void StartAs(int accountId, std::optional<QString> tappedPush = std::nullopt)
    {
        standIn.accounts.SignIn(app.DeviceId(), accountId);
        app.usesPushMailbox = tappedPush.has_value();
        if (tappedPush)
            app.tappedPush
                = platform::LaunchOptions::Parse({"pimora", "--profile", app.ProfilePath(), "--push", *tappedPush})
                      .tappedPush;
        EnterMainScene();
        engine.Advance(1s);
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
};

} // namespace

// A makes a group and invites B; B accepts from the banner, is let into the group's chat, opens it from a push message
// and leaves it again.
TEST_F(GroupsFlow, AGroupIsMadeItsInvitationAcceptedAndTheInvitedLeavesIt)
{
    const int a = Player().ID;
    const int b = MakePlayer("Bita");
    Befriend(b);
    EnterMainScene();
    OpenGroupsTab();

    app.Tap("openCreateGroupPanelBtn");
    engine.Advance(1s);
    Create("ab");
    EXPECT_TRUE(app.ShowsText(Texts::Get("Least3letters")));
    EXPECT_TRUE(hub.Received<CreateGroupReq>().empty());
    ASSERT_EQ(app.Count("friendInCreateGroup"), 1);
    app.Tap("friendInCreateGroup[0]/selectBtn");
    Create("abc");
    const auto sent = hub.Received<CreateGroupReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Group->ID, 0);
    EXPECT_EQ(sent[0].Group->Name, "abc");
    EXPECT_THAT(std::vector<int>(sent[0].UserIds.begin(), sent[0].UserIds.end()), ElementsAre(b));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Group_Created")));
    const int place = int(PushNotifOnClickPlace::GroupRequests);
    EXPECT_THAT(PushesSent(), ElementsAre(QString("bita-token %1 0").arg(place)));
    const auto made = Tab().groups.Find([](const auto& group) { return group->Name == "abc"; });
    ASSERT_TRUE(made);
    const int group = made->ID;

    // Reopened, A's form holds no tick of the last group.
    app.Tap("openCreateGroupPanelBtn");
    engine.Advance(1s);
    ASSERT_EQ(app.Count("friendInCreateGroup"), 1);
    EXPECT_EQ(app.Property("friendInCreateGroup[0]/selectBtn", "checked"), false);
    EXPECT_TRUE(Tab().freindsToAddToGroup.empty());

    // B is on the groups tab when the invitation comes (the stand-in tells a player who is online).
    StartAs(b);
    OpenGroupsTab();
    hub.PushTo(b, GroupStatusChangedPersonalEvent{
                      .GroupID = group, .GroupName = "abc", .Status = GroupPersonalEvent::Received});
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("group_invitation")));
    EXPECT_EQ(app.Property("requestCount", "text"), Texts::Number(1));
    app.Tap("titleText");
    engine.Advance(1s);
    ASSERT_TRUE(IsOpen(WindowType::GroupsRequests));
    ASSERT_EQ(app.Count("groupRequestItem"), 1);
    EXPECT_EQ(app.Property("groupRequestItem[0]", "text"), "abc");

    hub.ForgetReceived();
    app.Tap("groupRequestItem[0]/acceptBtn");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<AcceptGroupMembershipReq>().size(), 1);
    EXPECT_EQ(hub.Received<AcceptGroupMembershipReq>()[0].GroupID, group);
    EXPECT_EQ(hub.Received<GetGroupsReq>().size(), 1);
    const auto joins = standIn.chat.Received<chat::JoinedGroupReq>();
    ASSERT_EQ(joins.size(), 1);
    EXPECT_EQ(joins[0].ChannelID, ChatManager::GetGroupChannelId(group));
    EXPECT_EQ(joins[0].UserInfo->ID, b);
    EXPECT_EQ(joins[0].UserInfo->FirebaseToken, standIn.accounts.Find(b)->FirebaseToken);
    EXPECT_FALSE(joins[0].UserInfo->FirebaseToken.isEmpty());
    EXPECT_TRUE(app.Shows("noRequests"));
    EXPECT_EQ(Tab().RequestCount(), 0);
    EXPECT_FALSE(app.Shows("requestCount"));
    EXPECT_FALSE(Dot(RedDotType::FriendsAndGroups_GroupRequest));

    // A push message at the group's chat opens its page; one that names an unknown group opens nothing.
    StartAs(b, QString(R"({"place":"%1","code":"99999"})").arg(int(PushNotifOnClickPlace::GroupChat)));
    EXPECT_TRUE(app.Shows("groupItemsParent"));
    EXPECT_FALSE(IsOpen(WindowType::GroupsSelected));
    StartAs(b, QString(R"({"place":"%1","code":"%2"})").arg(int(PushNotifOnClickPlace::GroupChat)).arg(group));
    ASSERT_TRUE(IsOpen(WindowType::GroupsSelected));
    EXPECT_EQ(Tab().selectedGroupID, group);
    EXPECT_EQ(Tab().selectedGroupmMemberType, GroupMembershipTypes::Normal);

    // B's options are leaving only; leaving tells the hub and the chat server, and closes the page.
    app.Tap("optionsBtn");
    engine.Advance(1s);
    for (const char* adminOnly : {"openEditGroupBtn", "addMemberBtn", "removeMemberBtn", "removeGroupBtn"})
        EXPECT_FALSE(app.Shows(adminOnly)) << adminOnly;
    ASSERT_TRUE(app.Shows("leaveGroupBtn"));
    hub.ForgetReceived();
    app.Tap("leaveGroupBtn");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<LeaveGroupReq>().size(), 1);
    EXPECT_EQ(hub.Received<LeaveGroupReq>()[0].GroupID, group);
    const auto lefts = standIn.chat.Received<chat::LeftGroupReq>();
    ASSERT_EQ(lefts.size(), 1);
    EXPECT_EQ(lefts[0].ChannelID, ChatManager::GetGroupChannelId(group));
    EXPECT_FALSE(IsOpen(WindowType::GroupsSelected));
    EXPECT_FALSE(standIn.groups.Find(group)->Of(b));
    EXPECT_FALSE(GroupRows().contains("abc"));
    EXPECT_TRUE(standIn.groups.Find(group)->IsAdmin(a));

    // Leaving a public group's chat asks for the public groups' online counts again.
    app.Tap("groupButton[0]");
    engine.Advance(1s);
    ASSERT_TRUE(IsOpen(WindowType::GroupsSelected));
    hub.ForgetReceived();
    app.Tap("backFromSelectedGroupBtn");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<GetPublicGroupsOnlineUsersCountReq>().size(), 1);
}
