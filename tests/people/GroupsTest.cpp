#include "GroupsFixture.h"
#include "appdriver/ProbeWindow.h"
#include "chat/panel/ChatPanel.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/theme/Appearance.h"

using namespace nimbo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Groups : GroupsTest {
    QString First() { return standIn.groups.publicGroups.at(0).LocalisedName->Fa; }
    QString Second() { return standIn.groups.publicGroups.at(1).LocalisedName->Fa; }
};

} // namespace

// The start-up keeps the public groups, puts the live chat on the first, has every group's chat made and counts the
// invitations, and makes nothing of the groups tab.
TEST_F(Groups, TheStartUpSetsTheLiveChatTheGroupChatsAndTheInvitationDotsWithoutMakingTheTab)
{
    standIn.configs.EnableLiveChat = true;
    const int sara = MakePlayer("Sara");
    const int mine = MakeGroup("Chess club", Player().ID);
    const int first = MakeGroup("Night owls", sara, {}, {Player().ID});
    const int second = MakeGroup("Early birds", sara, {}, {Player().ID});
    EnterMainScene();
    engine.Advance(1s);

    EXPECT_EQ(hub.Received<GetGroupsReq>().size(), 1);
    EXPECT_THAT(GroupsInitilize::instance->PublicGroupIds(), ElementsAre(1, 2));
    ASSERT_NE(ChatManager::instance->LiveChatPanel(), nullptr);
    EXPECT_EQ(ChatManager::instance->LiveChatPanel()->ChannelId, ChatManager::GetPublicGroupChannelId(1));
    for (const int id : {mine, first, second})
        EXPECT_NE(ChatManager::instance->GetPanel(ChatManager::GetGroupChannelId(id)), nullptr) << id;
    EXPECT_TRUE(Dot(RedDotType::FriendsAndGroups_Groups));
    EXPECT_TRUE(Dot(RedDotType::FriendsAndGroups_GroupRequest));
    EXPECT_TRUE(Dot(RedDotType::FriendsAndGroups_Navigationbar));
    EXPECT_EQ(UI_Manager::Instance->GetWindow(WindowType::Friends), nullptr);
    EXPECT_EQ(GroupsManager::instance, nullptr);

    // Both invitations answered elsewhere: the next list clears the count and its dots.
    for (const int id : {first, second})
        standIn.groups.Remove(*standIn.groups.Find(id), Player().ID);
    OpenGroupsTab();
    EXPECT_EQ(Tab().RequestCount(), 0);
    EXPECT_FALSE(app.Shows("requestCount"));
    EXPECT_FALSE(Dot(RedDotType::FriendsAndGroups_GroupRequest));
    EXPECT_FALSE(Dot(RedDotType::FriendsAndGroups_Groups));
}

TEST_F(Groups, WithoutPublicGroupsThereIsNoLiveChatAndTheOwnGroupsStillCount)
{
    standIn.configs.EnableLiveChat = true;
    standIn.groups.publicGroups.clear();
    MakeGroup("Night owls", MakePlayer("Sara"), {}, {Player().ID});
    EnterMainScene();
    engine.Advance(1s);

    EXPECT_EQ(ChatManager::instance->LiveChatPanel(), nullptr);
    EXPECT_THAT(GroupsInitilize::instance->PublicGroupIds(), IsEmpty());
    EXPECT_TRUE(Dot(RedDotType::FriendsAndGroups_Groups));
}

// Public groups first; then the own groups by their chats' last texts, newest first, and those without any in the
// reply's order. Invitations count but get no row, and a blocked membership gets neither.
TEST_F(Groups, TheListShowsThePublicGroupsThenTheOwnByTheirLatestChat)
{
    const int sara = MakePlayer("Sara");
    const int g1 = MakeGroup("G1", Player().ID);
    MakeGroup("G2", Player().ID);
    const int g3 = MakeGroup("G3", sara, {Player().ID});
    MakeGroup("G4", sara, {Player().ID});
    MakeGroup("Invited", sara, {}, {Player().ID});
    const int blocked = MakeGroup("Blocked", sara, {Player().ID});
    for (standin::Groups::Member& member : standIn.groups.Find(blocked)->Members.Edit()) {
        if (member.PlayerID == Player().ID)
            member.Status = int(GroupMembershipStatuses::Blocked);
    }
    Chatted(g1, 1);
    Chatted(g3, 0);
    EnterMainScene();
    OpenGroupsTab();

    EXPECT_THAT(GroupRows(), ElementsAre(First(), Second(), "G3", "G1", "G2", "G4"));
    // A log that writes such lines still has one for each group.
    EXPECT_TRUE(engine.Logged(QString("%1 G1 ").arg(g1)));
    EXPECT_EQ(app.Property("requestCount", "text"), Texts::Number(1));
    EXPECT_EQ(app.Property("inviteText", "text"), Texts::Get("Invite_Code") + " : " + Player().InviteCode);
}

// Without VIP only the first MaxGroupCount administered groups in the reply's order open; becoming VIP unlocks the rest
// at the next showing, even though the rows stay.
TEST_F(Groups, GroupsAdministeredBeyondTheLimitAreLockedUntilThePlayerIsVip)
{
    standIn.configs.NormalAccountLimits.Edit().MaxGroupCount = 2;
    Player().IsShopVisible = true;
    const int sara = MakePlayer("Sara");
    MakeGroup("A", Player().ID);
    MakeGroup("B", Player().ID);
    const int c = MakeGroup("C", Player().ID);
    MakeGroup("D", sara, {Player().ID});
    EnterMainScene();
    const auto& shop = ProbeWindow::For(WindowType::Shop).openings;
    const auto& page = ProbeWindow::For(WindowType::GroupsSelected).openings;
    OpenGroupsTab();

    ASSERT_THAT(GroupRows(), ElementsAre(First(), Second(), "A", "B", "C", "D"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(app.Shows(QString("groupButton[%1]/lockImage").arg(i)), i == 4) << i;

    app.Tap("groupButton[4]");
    engine.Advance(1s);
    ASSERT_EQ(shop.size(), 1);
    EXPECT_EQ(shop.back().Get<ShopTabs>(0), ShopTabs::VIP);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Need_Vip")));
    // A push message that names the locked group leads to the shop as well.
    shell::peoplePlaces->OpenGroupChat(c);
    engine.Advance(1s);
    EXPECT_EQ(shop.size(), 2);
    EXPECT_TRUE(page.empty());

    // The stand-in grants VIP, by a gift code that a link names, and the wallet hears of it.
    UI_Manager::Instance->OpenLink("Internal::Gift_VIPWEEK");
    engine.Advance(1s);
    ASSERT_GT(standIn.accounts.OfDevice(app.DeviceId()).Resource->VIPAccountDuration, 0);
    ASSERT_TRUE(ResourceManager::instance->IsVip());
    app.Tap("DialogBox/rightButton");
    engine.Advance(1s);
    Rebuilds rebuilt(Tab().groupItemsParent);
    OpenGroupsTab();
    EXPECT_EQ(rebuilt.count, 0);
    EXPECT_FALSE(app.Shows("groupButton[4]/lockImage"));
    app.Tap("groupButton[4]");
    EXPECT_EQ(page.size(), 1);
    EXPECT_EQ(Tab().selectedGroupID, c);
    EXPECT_EQ(Tab().selectedGroupName, "C");
    EXPECT_EQ(Tab().selectedGroupmMemberType, GroupMembershipTypes::Admin);
}

// Every showing asks again. The same groups keep their rows; a single new name rebuilds the list.
TEST_F(Groups, EachShowingRefreshesAndOnlyAChangedListIsRebuilt)
{
    const int id = MakeGroup("Chess club", Player().ID);
    EnterMainScene();
    for (int showing = 0; showing < 3; ++showing) {
        OpenGroupsTab();
    }
    EXPECT_EQ(hub.Received<GetGroupsReq>().size(), 1 + 3);

    Rebuilds rebuilt(Tab().groupItemsParent);
    OpenGroupsTab();
    EXPECT_EQ(rebuilt.count, 0);
    standIn.groups.Find(id)->Name = "Chess masters";
    OpenGroupsTab();
    EXPECT_EQ(rebuilt.count, 1);
    EXPECT_THAT(GroupRows(), ElementsAre(First(), Second(), "Chess masters"));
}

// The friends tab is out of the window while the groups show, and the language or theme may change meanwhile: its rows
// rewrap out there and settle once the tab is back, without a layout giving up on a polish loop.
TEST_F(Groups, TheFriendsTabSettlesAfterTheLanguageChangedWhileTheGroupsShowed)
{
    Befriend(MakePlayer("Sara"));
    EnterMainScene();
    OpenGroupsTab();
    for (const bool dark : {false, true}) {
        for (const int language : {LocalizationManager::English, LocalizationManager::Persian}) {
            LocalizationManager::ChangeLanguage(language);
            Appearance::Instance->SetDark(dark);
            engine.Advance(100ms);
        }
    }
    Appearance::Instance->SetDark(false);

    app.Tap("UI_FriendsPanel/friendsTabBtn");
    engine.Advance(1s);
    EXPECT_THAT(FriendRows(), ElementsAre("Sara"));
}

// The counts come with the list and again whenever the chat leaves a group's panel.
TEST_F(Groups, PublicGroupsShowThePlayersOnlineAndTakeNewCountsInPlace)
{
    GetGroupsRes reply{.Groups = Records<LongGroupInfo>::Empty(), .PublicGroups = Records<PublicGroupInfo>::Empty()};
    for (const auto& [id, online] : std::vector<std::pair<int, List<int>>>{{1, {}}, {2, {1, 2, 3, 4, 5, 6, 7}}}) {
        PublicGroupInfo group;
        group.ID = id;
        group.LocalisedName = LocaliseString{.Fa = QString("گروه %1").arg(id), .En = QString("Group %1").arg(id)};
        group.OnlinePlayersID = online;
        reply.PublicGroups.Edit().emplace_back(group);
    }
    hub.Answer<GetGroupsReq>(reply);
    EnterMainScene();
    OpenGroupsTab();

    EXPECT_FALSE(app.Shows("groupButton[0]/onlinePlayersCountHolder"));
    EXPECT_EQ(app.Property("groupButton[1]/onlinePlayersCountText", "text"), Texts::Number(7));

    GetPublicGroupsOnlineUsersCountRes counts{.PublicGroupsOnlinePlayersCount = reply.PublicGroups};
    counts.PublicGroupsOnlinePlayersCount.Edit()[0].Edit().OnlinePlayersID = {9, 10};
    counts.PublicGroupsOnlinePlayersCount.Edit()[1].Edit().OnlinePlayersID = {};
    hub.Answer<GetPublicGroupsOnlineUsersCountReq>(counts);
    Rebuilds rebuilt(Tab().groupItemsParent);
    chatports::groups->UpdateOnlineCounts();
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<GetPublicGroupsOnlineUsersCountReq>().size(), 1);
    EXPECT_EQ(rebuilt.count, 0);
    EXPECT_EQ(app.Property("groupButton[0]/onlinePlayersCountText", "text"), Texts::Number(2));
    EXPECT_FALSE(app.Shows("groupButton[1]/onlinePlayersCountHolder"));
}

// The list makes the rows in sight, and the others as it scrolls to them.
TEST_F(Groups, TheRowsBeyondTheScreenComeAsTheListScrolls)
{
    constexpr int Own = 20;
    const int sara = MakePlayer("Sara");
    for (int group = 1; group <= Own; ++group)
        MakeGroup(QString("Group %1").arg(group), sara, {Player().ID});
    EnterMainScene();
    OpenGroupsTab();
    EXPECT_LT(app.Count("groupButton"), 2 + Own);
    EXPECT_FALSE(app.ShowsText(QString("Group %1").arg(Own)));

    QMetaObject::invokeMethod(app.Find("groupItemsParent"), "positionViewAtEnd");
    engine.Advance(100ms);
    EXPECT_TRUE(app.ShowsText(QString("Group %1").arg(Own)));
    EXPECT_FALSE(app.ShowsText(First()));
}

// An own group's row marks its chat's unread texts, even those that come while it shows, and a public group's row has
// no dot.
TEST_F(Groups, AnOwnGroupsRowMarksItsUnreadChat)
{
    const int sara = MakePlayer("Sara");
    const int chess = MakeGroup("Chess club", sara, {Player().ID});
    MakeGroup("Night owls", sara, {Player().ID});
    const int channel = ChatManager::GetGroupChannelId(chess);
    const nimbo::ShortUserInfo card = standin::CardOf(*standIn.accounts.Find(sara));
    standIn.channels.PutText(channel, card, "hi", engine.clock.UtcNow().addDays(-1));
    EnterMainScene();
    OpenGroupsTab();
    ASSERT_THAT(GroupRows(), ElementsAre(First(), Second(), "Chess club", "Night owls"));
    const auto marked = [this] {
        QList<int> rows;
        for (int i = 0; i < app.Count("groupButton"); ++i) {
            if (app.Shows(QString("groupButton[%1]/redDot").arg(i)))
                rows << i;
        }
        return rows;
    };
    EXPECT_THAT(marked(), IsEmpty());

    standIn.channels.Say(channel, card, "are you there?", chat::Zones::Zone2);
    engine.Advance(1s);
    EXPECT_THAT(marked(), ElementsAre(2));

    ChatManager::instance->ShowOrHideRedDot(channel, ChatType::GROUP, false);
    engine.Advance(100ms);
    EXPECT_THAT(marked(), IsEmpty());
}

// Every personal push that names its group is an invitation: a banner, whose tap goes to the groups tab and opens the
// invitations, and, while the tab shows, an entry of the list. A public push is only logged.
TEST_F(Groups, AnInvitationIsAnnouncedAndItsBannerLeadsToTheInvitations)
{
    EnterMainScene();
    const auto& invitations = ProbeWindow::For(WindowType::GroupsRequests).openings;
    OpenGroupsTab();
    // One without its group is only logged.
    hub.PushTo(Player().ID,
               GroupStatusChangedPersonalEvent{.GroupName = "Ghosts", .Status = GroupPersonalEvent::Received});
    engine.Advance(1s);
    EXPECT_TRUE(engine.Logged("A group push without its group is ignored"));
    EXPECT_FALSE(app.ShowsText(Texts::Get("group_invitation")));
    EXPECT_FALSE(Dot(RedDotType::FriendsAndGroups_Groups));
    EXPECT_TRUE(Tab().groups.empty());

    for (const GroupPersonalEvent status : {GroupPersonalEvent::Moderator, GroupPersonalEvent::Received}) {
        hub.PushTo(Player().ID, GroupStatusChangedPersonalEvent{.GroupID = 50, .GroupName = "Owls", .Status = status});
        engine.Advance(1s);
    }
    EXPECT_TRUE(app.ShowsText(Texts::Get("group_invitation")));
    EXPECT_TRUE(app.ShowsText("Owls"));
    EXPECT_TRUE(Dot(RedDotType::FriendsAndGroups_Groups));
    ASSERT_EQ(Tab().groups.size(), 2);
    EXPECT_EQ(Tab().FindGroupById(50)->MembershipStatus, GroupMembershipStatuses::Received);

    hub.PushTo(Player().ID, GroupStatusChangedPublicEvent{.GroupID = 50, .Status = GroupPublicEvent::Leaved});
    engine.Advance(1s);
    EXPECT_TRUE(engine.Logged("OnGroupStatusChangedPublic Leaved"));
    EXPECT_EQ(Tab().groups.size(), 2);

    hub.ForgetReceived();
    app.Tap("titleText");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<GetGroupsReq>().size(), 1);
    EXPECT_TRUE(app.Shows("groupItemsParent"));
    EXPECT_FALSE(Tab().shouldOpenRequests);
    EXPECT_EQ(invitations.size(), 1);
}

// A push message or a link opens a group's page through the next list, as a tap on its row would; an unknown group
// opens nothing.
TEST_F(Groups, AGroupChatPlaceOpensTheGroupOnlyWhenItIsListed)
{
    const int id = MakeGroup("Chess club", Player().ID);
    EnterMainScene();
    engine.Advance(1s);
    const auto& page = ProbeWindow::For(WindowType::GroupsSelected).openings;

    shell::peoplePlaces->OpenGroupChat(999);
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("groupItemsParent"));
    EXPECT_EQ(Tab().groupToOpen, 0);
    EXPECT_TRUE(page.empty());

    shell::peoplePlaces->OpenGroupChat(id);
    engine.Advance(1s);
    EXPECT_EQ(Tab().groupToOpen, 0);
    EXPECT_EQ(page.size(), 1);
    EXPECT_EQ(Tab().selectedGroupID, id);
    EXPECT_EQ(Tab().selectedGroupName, "Chess club");
}

// A lost list changes nothing and lets go of the overlay; a list with nothing in it shows the empty note.
TEST_F(Groups, ANullOrEmptyReplyLeavesTheTabUsable)
{
    MakeGroup("Chess club", Player().ID);
    EnterMainScene();
    OpenGroupsTab();
    ASSERT_EQ(GroupRows().size(), 3);

    hub.AnswerNull<GetGroupsReq>();
    OpenGroupsTab();
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_EQ(GroupRows().size(), 3);

    hub.Answer<GetGroupsReq>(GetGroupsRes{});
    OpenGroupsTab();
    EXPECT_THAT(GroupRows(), IsEmpty());
    EXPECT_TRUE(app.ShowsText(Texts::Get("Groups_Empty")));
    EXPECT_EQ(Tab().RequestCount(), 0);
}
