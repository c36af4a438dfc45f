/*
 * Checks the lobby's list of open tables: which rooms get a card, what a tap on one does, and when
 * the list is asked for again. Most tests put a scripted reply in the hub with List, open the tab
 * and move the engine's clock over one or more refreshes. A scripted reply stands until the next
 * one replaces it, so List has to come before the refresh that should bring it. It scripts the
 * listing alone: the hub itself knows nothing of such rooms, and joining one fails.
 */
#include "TablesTest.h"
#include "lobby/tutorial/TutorialManager.h"
#include "shell/UI_Manager.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The wait between two requests for the list; the tests count requests and time new replies by it.
constexpr Seconds RefreshDelay = 5s;

// A two-seat table whose owner is named after it.
GameRoomInfo Table(int id)
{
    return {.RoomID = id,
            .Capacity = 2,
            .UserInfos = {ShortUserInfo{.ID = -id, .Nickname = QString("owner%1").arg(id)}},
            .GameID = GameTest::GameId,
            .GameMode = GameMode::UserCreated};
}

// A plain table with one thing changed, so that a test shows only what matters to it.
GameRoomInfo Table(int id, const std::function<void(GameRoomInfo&)>& change)
{
    GameRoomInfo table = Table(id);
    change(table);
    return table;
}

struct OpenTablesList : TablesTest {
    using Rooms = std::vector<Record<GameRoomInfo>>;

    // All three lists are filled in even when empty, because a reply that lacks some of them
    // counts as broken.
    void List(const Rooms& waiting, const Rooms& started = {}, const Rooms& serverMade = {})
    {
        hub.Answer<GetRoomsReq>(GetRoomsRes{.Rooms = waiting, .StartedRooms = started, .PimoraRooms = serverMade});
    }

    int Rows() { return app.Property("TablesTab", "count").toInt(); }
    int Asked() { return static_cast<int>(hub.Received<GetRoomsReq>().size()); }

    // The owners whose cards are in sight, and where.
    std::map<QString, int> CardsInSight()
    {
        std::map<QString, int> places;
        const QQuickItem* list = app.Find("TablesTab");
        for (int index = 0; index < app.Count("ownerName"); ++index) {
            const QQuickItem* name = app.Find(QString("ownerName[%1]").arg(index));
            if (const QPointF place = name->mapToItem(list, {}); list->contains(place))
                places[name->property("text").toString()] = qRound(place.y());
        }
        return places;
    }
};

TEST_F(OpenTablesList, ThePlayerJoinsASecondPlayersTableAndBothStart)
{
    standin::ScriptedClient owner(standIn, "owner");
    CreateCustomRoomReq request{{.GameID = GameId, .GameMode = GameMode::UserCreated, .Capacity = 2}};
    request.Cost = CostInfo{{.Coin = 150}};
    request.SkinID = 3;
    const int roomId = owner.Ask<CreateRoomRes>(request)->Info->RoomID;
    OpenTables();
    const int coins = Coins();
    EXPECT_EQ(app.TextOf("ownerName"), owner.User().Nickname);
    EXPECT_EQ(app.TextOf("enteranceText"), Texts::Number(150));

    // The card leaves the list while the hub takes its time.
    hub.Delay<JoinToOpenRoomReq>(2 * RefreshDelay);
    // The join reply takes ten seconds, two refreshes long, and the list is emptied meanwhile. The
    // join must still go through although its card is gone.
    app.Tap("tableCard");
    FinishPreload();
    List({});
    ASSERT_TRUE(engine.AdvanceUntil([&] { return IsGameOpen(); }));

    ASSERT_TRUE(GameStarts());
    EXPECT_THAT(Page().scripts.join(' ').toStdString(), testing::HasSubstr("#E8623D")) << "the table's skin";
    EXPECT_TRUE(owner.Pushes<FindMatchUpdate>().at(0).IsGameStarted);
    EXPECT_THAT(ClosedRooms(), Contains(roomId));
    // A player who joins pays the entrance of 150 and no fee for making a table.
    EXPECT_EQ(Coins(), coins - 150);
    EXPECT_EQ(Coins(), Player().Resource->Coin);
}

TEST_F(OpenTablesList, ATapThatCannotSeatThePlayerSaysWhy)
{
    // The player's own table is refused silently, hence the null toast; the others name their
    // reason. None of them gets as far as loading the game's page.
    const struct {
        std::function<void(GameRoomInfo&)> change;
        const char* toast;
    } cases[] = {
        {[&](auto& room) { room.OwnerID = Player().ID; }, nullptr},
        {[](auto& room) { room.MinimumRequiredLevel = 2; }, "Not_Required_Level"},
        {[](auto& room) { room.Cost = CostInfo{{.Coin = 1001}}; }, "Not_Enough_Coin"},
    };
    for (const auto& row : cases) {
        List({Table(1, row.change)});
        OpenTables();
        app.Tap("tableCard");
        engine.Advance(0.5s);
        EXPECT_TRUE(row.toast ? ShowsToast(row.toast) : !app.Shows("SnackbarItem"));
        EXPECT_THAT(app.Browser().loads, IsEmpty());
        engine.Advance(5s);
    }

    // A game already under way shows a card, but a tap on it does nothing.
    List({}, {Table(1)});
    OpenTables();
    app.Tap("tableCard");
    EXPECT_THAT(app.Browser().loads, IsEmpty());

    // The hub has no room 77, so the refusal comes only after the page has been preloaded, and the
    // room is then marked as closed.
    List({Table(77)});
    OpenTables();
    app.Tap("tableCard");
    FinishPreload();
    EXPECT_TRUE(ShowsToast("Cannot_Enter_Game"));
    EXPECT_FALSE(IsGameOpen());
    EXPECT_THAT(ClosedRooms(), ElementsAre(77));
}

TEST_F(OpenTablesList, WaitingRoomsAreCountedAndOnlyUsableOnesListed)
{
    const auto closingIn = [](int seconds) { return [seconds](GameRoomInfo& room) { room.RemainTime = seconds; }; };
    // Of these seven, three get a card: 6 from the server, then 1 waiting, then 4 in progress.
    // Left out are 2 without players, 3 of an unknown game, 5 of another mode and 7 with no time
    // left.
    List({Table(1), Table(2, [](auto& room) { room.UserInfos = {}; }), Table(3, [](auto& room) { room.GameID = 99; })},
         {Table(4), Table(5, [](auto& room) { room.GameMode = GameMode::Friendly; })},
         {Table(6, closingIn(30)), Table(7, closingIn(0))});
    EnterMainScene();
    // The badge counts four, one more than the cards, so a room without a card can still be
    // counted. It hides once the tab is open.
    EXPECT_EQ(app.TextOf("countTExt"), Texts::Number(4));

    OpenTables();
    EXPECT_FALSE(app.Shows("countTExt"));
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(app.TextOf("tableCard[0]/name[0]"), "owner6");
    EXPECT_EQ(app.TextOf("tableCard[1]/ownerName"), "owner1");
    EXPECT_TRUE(app.Shows("tableCard[2]/inProgressTag"));
    EXPECT_FALSE(app.Shows("tableCard[2]/enteranceText"));

    // The first reply names a table but lacks the other two lists, the second is null. Either one
    // clears the list that was showing.
    for (const Union<Message>& broken : {Union<Message>(GetRoomsRes{.Rooms = {Table(1)}}), Union<Message>()}) {
        List({Table(1)});
        OpenTables();
        hub.Answer<GetRoomsReq>(broken);
        engine.Advance(RefreshDelay);
        EXPECT_TRUE(app.Shows("TablesTab/emptyState"));
    }
}

TEST_F(OpenTablesList, ACardSeatsAsManyAsItsRoomHolds)
{
    const auto seating = [](int capacity, int players) {
        return [=](GameRoomInfo& room) {
            room.Capacity = capacity;
            // Needs at least one player, since front() of an empty list is undefined. Resizing
            // keeps the owner in first place and fills up with guests.
            room.UserInfos.Edit().resize(players, ShortUserInfo{.Nickname = "guest"});
            room.UserInfos.Edit().front().Edit().IsVip = capacity == 4;
        };
    };
    List({Table(1, seating(4, 2)), Table(2, seating(2, 3)), Table(3, seating(2'000'000'000, 1))});
    OpenTables();

    // The owner has a place of their own on the card: of four seats, one avatar and two free ones
    // remain. Three players in a room for two still give only one avatar, and two billion seats
    // end in a logged exception.
    EXPECT_EQ(app.Count("tableCard[0]/avatar"), 1);
    EXPECT_EQ(app.Count("tableCard[0]/freeSeat"), 2);
    EXPECT_TRUE(app.Shows("tableCard[0]/vipImage"));
    EXPECT_EQ(app.Count("tableCard[1]/avatar"), 1);
    EXPECT_TRUE(app.Shows("tableCard[1]/normalImg"));
    EXPECT_TRUE(engine.Logged("TableCard Set Exception"));
}

TEST_F(OpenTablesList, AServersRoomCountsDownAndLeaves)
{
    // Puts the next refresh far beyond the test, so that the rooms leave by their own countdown
    // and not by a new reply.
    standIn.configs.GetGroupOpenRoomsDelay = 1000;
    List({Table(1)}, {},
         {Table(2, [](auto& room) { room.RemainTime = 90; }), Table(3, [](auto& room) { room.RemainTime = 20; })});
    OpenTables();

    // Table 3 left after 20 seconds. Table 2 has 60.5 seconds of its 90 left, shown rounded down
    // as one minute; after 90.5 seconds it is gone too, and only table 1 stays.
    engine.Advance(29.5s);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(app.TextOf("timerCountDown"), Texts::Digits("00:01:00"));
    engine.Advance(61s);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(OpenTablesList, RefreshesUnderEitherTabButNotDuringAGame)
{
    EnterMainScene();
    // The extra tenth of a second lets the last period's request fall inside the count: 15.1
    // seconds hold three.
    const auto askedIn = [&](int periods) {
        hub.ForgetReceived();
        engine.Advance(periods * RefreshDelay + 0.1s);
        return Asked();
    };
    EXPECT_EQ(askedIn(3), 3);
    OpenTables();
    EXPECT_EQ(askedIn(3), 3);

    StartPlaying();
    EXPECT_EQ(askedIn(3), 0);
    WinAgainstBot();
    // Coming back to the lobby may bring a request of its own, so three is only the least.
    EXPECT_GE(askedIn(3), 3);
}

TEST_F(OpenTablesList, TheRefreshResumesAfterAReplyThatCameWhileTheLobbyWasAway)
{
    hub.Hold<GetRoomsReq>();
    OpenTables();
    EXPECT_TRUE(app.Shows("TablesTab/listSpinner"));
    // The lobby closes with a request still open, and the reply arrives while it is away. That
    // must neither keep the refresh running nor stop it from starting again later.
    UI_Manager::Instance->CloseWindow(WindowType::GameSelection);
    hub.Release<GetRoomsReq>();
    hub.ForgetReceived();
    engine.Advance(2 * RefreshDelay);
    EXPECT_EQ(Asked(), 0);

    UI_Manager::Instance->OpenWindow(WindowType::GameSelection);
    // Three requests fit into eleven seconds only if the first comes within a second of the
    // reopening, not after a full delay.
    engine.Advance(2 * RefreshDelay + 1s);
    EXPECT_EQ(Asked(), 3);
    EXPECT_TRUE(app.Shows("TablesTab"));
}

TEST_F(OpenTablesList, ATutorialHoldsTheTablesTabBack)
{
    EnterMainScene();
    // Set after the main scene is entered, as the test needs the manager's instance to exist.
    TutorialManager::instance->closedButNotFinishedPhase = true;
    OpenTables();
    EXPECT_FALSE(app.Shows("TablesTab"));
}

TEST_F(OpenTablesList, AThousandTablesHaveFewCardsAndKeepTheirPlaceThroughARefresh)
{
    Rooms rooms;
    for (int id = 1; id <= 1000; ++id)
        rooms.emplace_back(Table(id));
    List(rooms);
    OpenTables();
    rooms.insert(rooms.begin(), Table(1001));
    List(rooms);
    engine.Advance(RefreshDelay);
    EXPECT_TRUE(CardsInSight().contains("owner1001")) << "a new table at the top of an unscrolled list";

    for (int swipe = 0; swipe < 6; ++swipe)
        app.Drag("TablesTab", {0, -600});
    // Lets the swipes come to rest and a refresh with the same tables pass before the places are
    // noted.
    engine.Advance(RefreshDelay);
    const auto before = CardsInSight();
    // The tables removed next are 1 to 3, so the list must already be scrolled past them, beyond
    // owner4.
    ASSERT_FALSE(before.empty() || before.contains("owner4"));

    // Three rooms go, the first and the last change places and a new one comes on top: 1001 - 3 +
    // 1 = 999. Two cards fewer now lie above owner4, yet those in sight may not move.
    rooms.erase(rooms.begin() + 1, rooms.begin() + 4);
    std::swap(rooms.front(), rooms.back());
    rooms.insert(rooms.begin(), Table(1002));
    List(rooms);
    engine.Advance(RefreshDelay);
    EXPECT_EQ(Rows(), 999);
    EXPECT_EQ(CardsInSight(), before);
    // Cards exist only for the part in sight and a little around it, not for all 999 rows.
    EXPECT_LT(app.Find("tableCard")->parentItem()->childItems().size(), 15);
}

} // namespace
