/*
 * Draws the forms for creating and editing a group, the invitations and the kept request list.
 * Groups, friends and invitations are written into standIn before OpenGroups enters the main scene
 * and opens the groups tab. The edit form and the kept list are reached by direct calls instead of
 * taps, so those tests set the state they need themselves.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Groups.h"
#include "people/groups/GroupsManager.h"
#include "people/groups/invitations/GroupRequestsPanel.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"

using namespace nimbo;

namespace {

struct GroupFormsScreens : AppTest {
    void OpenGroups()
    {
        EnterMainScene();
        app.Tap("friendsTabBtn");
        engine.Advance(1s);
        app.Tap("groupsTabBtn");
        engine.Advance(2s);
    }

    // Makes an accepted friend: the player asks and the other accepts, in that order, since there
    // must be a request to accept.
    int Friend(const QString& nickname, int avatar)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        other.Avatar = avatar;
        standIn.friendships.Ask(Player().ID, other.ID);
        standIn.friendships.Accept(other.ID, Player().ID);
        return other.ID;
    }
};

} // namespace

// The create form with a name typed, an icon chosen and one friend ticked.
TEST_F(GroupFormsScreens, CreateForm)
{
    Friend(QString::fromUtf8("سارا"), 2);
    Friend("Kian", 5);
    Friend(QString::fromUtf8("نگار"), 7);
    OpenGroups();
    app.Tap("openCreateGroupPanelBtn");
    engine.Advance(1s);
    app.Type("groupNameInput", QString::fromUtf8("باشگاه شطرنج"));
    // Indexes count from 0, so this taps the second icon, and the next line the second friend in
    // the form.
    app.Tap("groupIconItem[1]");
    app.Tap("friendInCreateGroup[1]/selectBtn");
    engine.Advance(1s);
    DrawScreens(app, "group-create");
}

TEST_F(GroupFormsScreens, CreateFormWithoutFriends)
{
    OpenGroups();
    app.Tap("openCreateGroupPanelBtn");
    engine.Advance(1s);
    DrawScreens(app, "group-create-no-friends");
}

TEST_F(GroupFormsScreens, EditForm)
{
    standIn.groups.Create(Player().ID, "Night owls", 3);
    OpenGroups();
    GroupsManager& tab = *GroupsManager::instance;
    // No row is tapped, so the tab's selection is filled in by hand before the form is opened.
    // Name and icon repeat those given to Create above and must be changed together with them.
    tab.selectedGroupID = tab.groups.At(0)->ID;
    tab.selectedGroupName = "Night owls";
    tab.selectedGroupIcon = 3;
    tab.OpenEditGroupClicked();
    engine.Advance(1s);
    DrawScreens(app, "group-edit");
}

// Two invitations from the list, and one that came by a push while the list showed, with the default icon.
TEST_F(GroupFormsScreens, Invitations)
{
    standIn.accounts.Create();
    const int sara = standIn.accounts.Create().ID;
    // The player is invited but never accepts, which leaves the invitation open for the list. The
    // same goes for the next group.
    standIn.groups.Invite(standIn.groups.Create(sara, QString::fromUtf8("دوستای دانشگاه"), 2), Player().ID);
    standIn.groups.Invite(standIn.groups.Create(sara, "Puzzle fans", 4), Player().ID);
    OpenGroups();
    app.Tap("showReqsustBtn");
    engine.Advance(1s);
    // No group 77 is created here: the push brings its own ID and name, and it is sent after the
    // list has been opened.
    hub.PushTo(Player().ID, GroupStatusChangedPersonalEvent{.GroupID = 77,
                                                            .GroupName = QString::fromUtf8("باشگاه شطرنج"),
                                                            .Status = GroupPersonalEvent::Received});
    engine.Advance(1s);
    // Closes the notification banners, and the second that follows gives them time to go, so that
    // none covers the list.
    BannerNotificationManager::instance->CloseAllNotifs();
    engine.Advance(1s);
    DrawScreens(app, "group-invitations");
}

TEST_F(GroupFormsScreens, NoInvitations)
{
    OpenGroups();
    app.Tap("showReqsustBtn");
    engine.Advance(1s);
    DrawScreens(app, "group-invitations-empty");
}

// The requests list kept under the group requests' window, which no flow opens: with two requests, and with none.
TEST_F(GroupFormsScreens, KeptRequestList)
{
    EnterMainScene();
    UI_Manager::Instance->OpenWindow(WindowType::GroupRequests);
    engine.Advance(1s);
    // qobject_cast gives null when the window is missing or of another type, and the assertion
    // then ends the test before the panel is used.
    auto* panel = qobject_cast<GroupRequestsPanel*>(UI_Manager::Instance->GetWindow(WindowType::GroupRequests));
    ASSERT_NE(panel, nullptr);
    Records<nimbo::Friend> requests = Records<nimbo::Friend>::Empty();
    // Reza's name is wrapped in QString so that both pairs have one type, which the braced list
    // needs. The avatar comes from the ID: 7 % 4 = 3 and 8 % 4 = 0.
    for (const auto& [id, name] : {std::pair(7, QString::fromUtf8("سارا")), std::pair(8, QString("Reza"))})
        requests.Edit().push_back(nimbo::Friend{.UserInfo = ShortUserInfo{.ID = id, .Nickname = name, .Avatar = id % 4},
                                                .FriendshipState = FriendshipState::WaitingForMe});
    panel->SetFriendRequests(requests);
    engine.Advance(1s);
    DrawScreens(app, "group-kept-requests");
    // The same panel is handed an empty list, so this also draws the change from two requests to
    // none.
    panel->SetFriendRequests(Records<nimbo::Friend>::Empty());
    engine.Advance(1s);
    DrawScreens(app, "group-kept-requests-empty");
}
