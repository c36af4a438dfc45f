#include "Screens.h"
#include "appdriver/AppTest.h"
#include "chat/manager/ChatManager.h"
#include "messages/hub/Rooms.h"
#include "standin/ScriptedClient.h"

using namespace nimbo;

namespace {

// The player's own group with two members, one of whom has opened a room in it.
struct GroupPageScreens : AppTest {
    void SetUp() override
    {
        AppTest::SetUp();
        sara = std::make_unique<standin::ScriptedClient>(standIn, "sara-device");
        standIn.accounts.Find(sara->User().ID)->Nickname = QString::fromUtf8("سارا");
        standin::Groups::Private& group = standIn.groups.Create(Player().ID, QString::fromUtf8("باشگاه شطرنج"), 1);
        for (const int member : {sara->User().ID, Other("Reza")}) {
            standIn.groups.Invite(group, member);
            standIn.groups.Accept(group, member);
        }
        groupId = group.ID;
        standIn.channels.PutText(ChatManager::GetGroupChannelId(groupId), standin::CardOf(Player()),
                                 QString::fromUtf8("کی بازی می‌کنه؟"),
                                 QDateTime::currentDateTimeUtc().addSecs(-300));
        EnterMainScene();
        app.Tap("friendsTabBtn");
        engine.Advance(1s);
        app.Tap("groupsTabBtn");
        engine.Advance(2s);
        app.Tap(QString("groupButton[%1]").arg(app.Count("groupButton") - 1));
        engine.Advance(2s);
    }

    int Other(const QString& nickname)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        return other.ID;
    }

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
    app.Tap("optionsBtn");
    engine.Advance(1s);
    DrawScreens(app, "group-page-options");
}

TEST_F(GroupPageScreens, RemoveMembers)
{
    app.Tap("optionsBtn");
    engine.Advance(1s);
    app.Tap("removeMemberBtn");
    engine.Advance(1s);
    app.Tap("groupMemberItem[0]/selectBtn");
    DrawScreens(app, "group-page-remove-members");
}

TEST_F(GroupPageScreens, OpenRooms)
{
    const auto opened = sara->Ask<CreateRoomRes>(
        CreateRoomReq{.GameID = 1, .GroupID = groupId, .GameMode = GameMode::Friendly, .Capacity = 2, .RoomTypeID = 0});
    ASSERT_TRUE(opened && opened->Info);
    app.Tap("gamesTabBtn");
    engine.Advance(2s);
    DrawScreens(app, "group-page-rooms");
}
