#include "GroupsFixture.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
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
        standIn.configs.GetGroupOpenRoomsDelay = 5;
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
    std::size_t Asked() { return hub.Received<GetGroupOpenRoomsReq>().size(); }

    // Whether the group's chat still holds the room's invitation.
    bool Invites(int room)
    {
        const ChatPanel* panel = ChatManager::instance->GetPanel(ChatManager::GetGroupChannelId(group));
        return panel && ChatUiManager::ChatGameMessageExistsInHistory(room, panel->messages);
    }
    static Seconds Delay() { return Seconds(NetworkManager::Configs->Configs->GetGroupOpenRoomsDelay); }

    std::unique_ptr<standin::ScriptedClient> ali, sara, reza;
    int group = 0;
};

} // namespace

// The tab asks for the rooms a wait after each reply, only while it shows, and lists them. A room that filled meanwhile
// refuses the join: its entry and its invitation in the chat go. A double tap on an open one joins it once, and the
// game's matchmaking starts.
TEST_F(GroupsRooms, TheTabListsTheOpenRoomsAndRefreshesWhileOpenAndATapJoinsOne)
{
    ASSERT_EQ(Delay(), 5s);
    app.Tap("gamesTabBtn");
    engine.Advance(0.1s);
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(app.Shows("noGameRequestsPanel"));
    engine.Advance(4.8s);
    EXPECT_EQ(Asked(), 1);
    engine.Advance(0.2s);
    EXPECT_EQ(Asked(), 2);

    app.Tap("chatTabBtn");
    engine.Advance(Delay() * 3);
    EXPECT_EQ(Asked(), 2);

    // Opened and left five times within one wait: still one request a wait.
    for (int visit = 0; visit < 5; ++visit) {
        app.Tap("gamesTabBtn");
        engine.Advance(0.1s);
        app.Tap("chatTabBtn");
        engine.Advance(0.1s);
    }
    app.Tap("gamesTabBtn");
    engine.Advance(0.1s);
    const auto asked = Asked();
    engine.Advance(Delay() * 4);
    EXPECT_EQ(Asked(), asked + 4);

    const int full = OpenRoom(*ali), open = OpenRoom(*reza);
    ASSERT_NE(full, 0);
    ASSERT_NE(open, 0);
    // Each room's invitation is in the group's chat, as its maker's app posted it, when the player comes to the group.
    for (const auto& [room, maker] : {std::pair(full, ali.get()), std::pair(open, reza.get())})
        standIn.channels.PutInvitation(ChatManager::GetGroupChannelId(group), standin::CardOf(maker->User()),
                                       {.RoomID = room, .GameID = QuizId}, engine.clock.UtcNow());
    app.Tap("backFromSelectedGroupBtn");
    engine.Advance(1s);
    app.Tap(QString("groupButton[%1]").arg(GroupRows().indexOf("Chess club")));
    engine.Advance(1s);
    EXPECT_TRUE(Invites(full));
    EXPECT_TRUE(Invites(open));
    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    ASSERT_EQ(Entries(), 2);
    EXPECT_FALSE(app.Shows("noGameRequestsPanel"));
    for (const GameInGroupItem* entry : Window_GroupsSelected::instance->RoomItems())
        EXPECT_EQ(entry->property("capacityText").toString(), "1/2");
    // A reply of the same rooms keeps the entries, and so their rows.
    const QPointer<GameInGroupItem> shown = Window_GroupsSelected::instance->RoomItems().at(0);
    engine.Advance(Delay() + 1s);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Window_GroupsSelected::instance->RoomItems().at(0), shown.data());

    ASSERT_TRUE(sara->Ask<JoinToOpenRoomRes>(JoinToOpenRoomReq{.RoomID = full})->Result);
    const auto entryOf = [](int room) {
        const auto items = Window_GroupsSelected::instance->RoomItems();
        return std::find_if(items.begin(), items.end(), [room](auto* item) { return item->RoomId() == room; })
               - items.begin();
    };
    app.Tap(QString("gameInGroupItem[%1]").arg(entryOf(full)));
    engine.Advance(0.1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Cannot_Enter_Game")));
    EXPECT_FALSE(Invites(full));
    EXPECT_TRUE(Invites(open));
    engine.Advance(1s);
    ASSERT_EQ(Entries(), 1);

    hub.ForgetReceived();
    app.Tap("gameInGroupItem[0]");
    app.Tap("gameInGroupItem[0]");
    engine.Advance(1s);
    const auto joins = hub.Received<JoinToOpenRoomReq>();
    ASSERT_EQ(joins.size(), 1);
    EXPECT_EQ(joins[0].RoomID, open);
    EXPECT_EQ(joins[0].GameID, QuizId);
    EXPECT_EQ(joins[0].GameMode, GameMode::Friendly);
    EXPECT_TRUE(joins[0].DontDecreaseCost);
    EXPECT_EQ(standIn.rooms.LastOf(Player().ID).Info().RoomID, open);
    EXPECT_TRUE(app.Shows("MatchmakingPanel"));
}

// A room of a game, or of a room type, that the catalogue lacks is not listed.
// A configuration without a pause, as a hollowed one has, still leaves a second between two asks.
TEST_F(GroupsRooms, AConfigurationWithoutAPauseStillRefreshesOnceASecond)
{
    NetworkManager::Configs.Edit().Configs.Edit().GetGroupOpenRoomsDelay = 0;
    app.Tap("gamesTabBtn");
    engine.Advance(3.5s);
    EXPECT_EQ(Asked(), 4);
}

TEST_F(GroupsRooms, ARoomThatTheCatalogueLacksIsNotListed)
{
    const auto room = [](int id, int game, int roomType) {
        return GameRoomInfo{.RoomID = id, .Capacity = 2, .PlayerCount = 1, .GameID = game, .RoomTypeID = roomType};
    };
    hub.Answer<GetGroupOpenRoomsReq>(GetGroupOpenRoomsRes{
        .Rooms = Records<GameRoomInfo>{room(1, QuizId, 0), room(2, 9999, 0), room(3, QuizId, 9999)}});
    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Window_GroupsSelected::instance->RoomItems().at(0)->RoomId(), 1);

    hub.Answer<GetGroupOpenRoomsReq>(
        GetGroupOpenRoomsRes{.Rooms = Records<GameRoomInfo>{room(2, 9999, 0), room(3, QuizId, 9999)}});
    engine.Advance(Delay() + 1s);
    EXPECT_EQ(Entries(), 0);
    hub.Restore<GetGroupOpenRoomsReq>();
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
