/*
 * Draws a private group's page: the chat, the options, removing and adding members, the rooms and
 * the options of a plain member. SetUp builds the group in standIn, then goes by taps to its page,
 * so a test begins with the page open. The scripted client sara can act as a second player while
 * the app is running.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "chat/manager/ChatManager.h"
#include "messages/hub/Rooms.h"
#include "standin/ScriptedClient.h"

using namespace nimbo;

namespace {

// The player's own group with two members, one of whom has opened a room in it.
struct GroupPageScreens : AppTest {
    // The base SetUp has to run first, as the rest relies on what it prepares. The group, its
    // members and its message are in place before the main scene is entered.
    void SetUp() override
    {
        AppTest::SetUp();
        sara = std::make_unique<standin::ScriptedClient>(standIn, "sara-device");
        standIn.accounts.Find(sara->User().ID)->Nickname = QString::fromUtf8("سارا");
        standin::Groups::Private& group = standIn.groups.Create(Player().ID, QString::fromUtf8("باشگاه شطرنج"), 1);
        // The braced list is built before the loop starts, so Reza's account already exists when
        // Sara is invited. Each member is invited before accepting.
        for (const int member : {sara->User().ID, Other("Reza")}) {
            standIn.groups.Invite(group, member);
            standIn.groups.Accept(group, member);
        }
        groupId = group.ID;
        standIn.channels.PutText(ChatManager::GetGroupChannelId(groupId), standin::CardOf(Player()),
                                 QString::fromUtf8("کی بازی می‌کنه؟"),
                                 Clock::Instance->UtcNow().addSecs(-300));
        EnterMainScene();
        app.Tap("friendsTabBtn");
        engine.Advance(1s);
        app.Tap("groupsTabBtn");
        engine.Advance(2s);
        // Takes the player's group to be the last row: with three buttons, groupButton[2] is
        // tapped. A group listed after it would send the tests to the wrong page.
        app.Tap(QString("groupButton[%1]").arg(app.Count("groupButton") - 1));
        engine.Advance(2s);
    }

    // Opens the options and, when named, one of them.
    void Option(const QString& name = {})
    {
        app.Tap("optionsBtn");
        engine.Advance(1s);
        if (!name.isEmpty()) {
            app.Tap(name);
            engine.Advance(1s);
        }
    }

    int Other(const QString& nickname)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        return other.ID;
    }

    // Held by the fixture so that the client lasts as long as the test, and destroyed before the
    // AppTest base is.
    std::unique_ptr<standin::ScriptedClient> sara;
    int groupId = 0;
};

} // namespace

TEST_F(GroupPageScreens, Chat)
{
    DrawScreens(app, "group-page-chat");
}

TEST_F(GroupPageScreens, Options)
{
    Option();
    DrawScreens(app, "group-page-options");
}

TEST_F(GroupPageScreens, RemoveMembers)
{
    Option("removeMemberBtn");
    app.Tap("groupMemberItem[0]/selectBtn");
    DrawScreens(app, "group-page-remove-members");
}

TEST_F(GroupPageScreens, OpenRooms)
{
    // Sara opens the room through her own client while the player's page is showing. The answer
    // may be missing or come without Info, and the assertion stops the test in either case.
    const auto opened = sara->Ask<CreateRoomRes>(
        CreateRoomReq{.GameID = 1, .GroupID = groupId, .GameMode = GameMode::Friendly, .Capacity = 2, .RoomTypeID = 0});
    ASSERT_TRUE(opened && opened->Info);
    app.Tap("gamesTabBtn");
    engine.Advance(2s);
    DrawScreens(app, "group-page-rooms");
}

// Adding, with no friend outside the group: the note.
TEST_F(GroupPageScreens, AddMembersWithNobodyToAdd)
{
    Option("addMemberBtn");
    DrawScreens(app, "group-page-add-members-none");
}

// A member who is not the admin: the options are leaving only.
TEST_F(GroupPageScreens, MemberOptions)
{
    // Here Sara is the admin and the player joins by invitation, unlike the group from SetUp,
    // where the player is the admin.
    standin::Groups::Private& group = standIn.groups.Create(sara->User().ID, "Night owls", 3);
    standIn.groups.Invite(group, Player().ID);
    standIn.groups.Accept(group, Player().ID);
    // The new group was made after the list had been opened, so the test leaves the page and goes
    // to the friends tab and back before looking for it.
    app.Tap("backFromSelectedGroupBtn");
    engine.Advance(1s);
    app.Tap("UI_FriendsPanel/friendsTabBtn");
    engine.Advance(1s);
    app.Tap("groupsTabBtn");
    engine.Advance(2s);
    // The row is found by its text, because there are now two private groups and their order is
    // not relied on.
    for (int row = 0; row < app.Count("groupButton"); ++row) {
        if (app.Property(QString("groupButton[%1]").arg(row), "text") == "Night owls")
            app.Tap(QString("groupButton[%1]").arg(row));
    }
    engine.Advance(2s);
    Option();
    // Checked before drawing, so that no picture is taken of a page without the way to leave.
    ASSERT_TRUE(app.Shows("leaveGroupBtn"));
    DrawScreens(app, "group-page-member-options");
}
