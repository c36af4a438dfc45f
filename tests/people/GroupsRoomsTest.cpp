#include "GroupsFixture.h"
#include "lobby/game/UI_InGamePanel.h"
#include "messages/hub/Rooms.h"
#include "people/groups/page/GroupPageWindows.h"
#include "people/groups/rooms/GameInGroupItem.h"
#include "standin/ScriptedClient.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;

namespace {

constexpr int QuizId = 1; // a native game, which has no page to load before it starts

struct GroupsRooms : GroupsTest {
    void SetUp() override
    {
        GroupsTest::SetUp();
        ali = Connect("Ali");
        sara = Connect("Sara");
        reza = Connect("Reza");
        group = MakeGroup("Chess club", Player().ID, {ali->User().ID, sara->User().ID, reza->User().ID});
        EnterMainScene();
        OpenGroupsTab();
        app.Tap(QString("groupButton[%1]").arg(GroupRows().indexOf("Chess club")));
        engine.Advance(1s);
    }

    // Each member sits in one room at a time.
    int OpenRoom(standin::ScriptedClient& member)
    {
        const auto opened = member.Ask<CreateRoomRes>(CreateRoomReq{
            .GameID = QuizId, .GroupID = group, .GameMode = GameMode::Friendly, .Capacity = 2, .RoomTypeID = 0});
        return opened && opened->Info ? opened->Info->RoomID : 0;
    }

    int Entries() { return app.Count("gameInGroupItem"); }
    static Seconds Delay() { return Seconds(NetworkManager::Configs->Configs->GetGroupOpenRoomsDelay); }

    std::unique_ptr<standin::ScriptedClient> ali, sara, reza;
    int group = 0;
};

} // namespace

// The tab lists the group's open rooms and asks again every few seconds while it stays open; the chat tab stops that.
TEST_F(GroupsRooms, TheTabListsTheOpenRoomsAndRefreshesWhileOpen)
{
    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(app.Shows("noGameRequestsPanel"));

    ASSERT_NE(OpenRoom(*ali), 0);
    engine.Advance(Delay() + 1s);
    ASSERT_EQ(Entries(), 1);
    EXPECT_FALSE(app.Shows("noGameRequestsPanel"));
    EXPECT_EQ(Window_GroupsSelected::instance->RoomItems().at(0)->property("capacityText").toString(), "1/2");
    // A reply of the same rooms keeps the entry, and so its row.
    const QPointer<GameInGroupItem> shown = Window_GroupsSelected::instance->RoomItems().at(0);
    engine.Advance(Delay() + 1s);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Window_GroupsSelected::instance->RoomItems().at(0), shown.data());

    app.Tap("chatTabBtn");
    engine.Advance(1s);
    ASSERT_NE(OpenRoom(*sara), 0);
    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    EXPECT_EQ(Entries(), 2);
    app.Tap("chatTabBtn");
    ASSERT_NE(OpenRoom(*reza), 0);
    engine.Advance(Delay() * 3);
    EXPECT_EQ(Window_GroupsSelected::instance->RoomItems().size(), 2);
}

// Leaving the tab and coming back within one wait, five times over, still asks once each wait: one loop.
TEST_F(GroupsRooms, ReopeningTheTabWithinAWaitKeepsOneLoop)
{
    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    for (int visit = 0; visit < 5; ++visit) {
        app.Tap("chatTabBtn");
        engine.Advance(0.1s);
        app.Tap("gamesTabBtn");
        engine.Advance(0.1s);
    }
    const auto asked = hub.Received<GetGroupOpenRoomsReq>().size();
    engine.Advance(Delay() * 4);
    EXPECT_EQ(hub.Received<GetGroupOpenRoomsReq>().size(), asked + 4);
}

// An entry whose room is known to be closed goes within a second; a tap on an open one joins the room.
TEST_F(GroupsRooms, AClosedRoomGoesAndATapJoinsAnOpenOne)
{
    const int first = OpenRoom(*ali), second = OpenRoom(*sara);
    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    ASSERT_EQ(Entries(), 2);

    UI_InGamePanel::Instance->closedRoomIDs.append(first);
    engine.Advance(1s);
    ASSERT_EQ(Entries(), 1);

    app.Tap("gameInGroupItem[0]");
    engine.Advance(1s);
    EXPECT_TRUE(UI_InGamePanel::Instance->closedRoomIDs.contains(second));
    EXPECT_EQ(standIn.rooms.LastOf(Player().ID).Info().RoomID, second);
}

// A room that filled after it was listed refuses the join: the entry goes and no game starts.
TEST_F(GroupsRooms, ARoomThatFilledMeanwhileRefusesTheJoinAndGoes)
{
    const int room = OpenRoom(*ali);
    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    ASSERT_EQ(Entries(), 1);
    ASSERT_TRUE(sara->Ask<JoinToOpenRoomRes>(JoinToOpenRoomReq{.RoomID = room})->Result);

    app.Tap("gameInGroupItem[0]");
    engine.Advance(2s);
    EXPECT_TRUE(UI_InGamePanel::Instance->closedRoomIDs.contains(room));
    EXPECT_EQ(Entries(), 0);
    EXPECT_THROW(standIn.rooms.LastOf(Player().ID), std::exception);
}
