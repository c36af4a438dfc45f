/*
 * Checks how a game is requested from a chat, from the list of games over the capacity toggles and
 * the room type cards to the CreateRoomReq that the hub receives. The type of chat decides the
 * path: a friend chat goes straight to one card, a group picks a capacity first, and a public chat
 * gets a card per room type and normal games. The tests read the screen through the app driver and
 * compare the recorded requests. The hub answers them with null, so no game starts and several
 * requests can be made in one test.
 */
#include "appdriver/ChatFixture.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Rooms.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

constexpr int FourInARowId = 3;

struct GameRequests : ChatWindowsFixture {
    GameRequests()
    {
        // Only the requests are of interest here, so no game needs to run.
        hub.AnswerNull<CreateRoomReq>();
        for (const int gameId : {GameId, FourInARowId})
            GameOf(gameId).Platform = Platforms::Native;
    }

    static QString NameOf(const GameConfigs::GameConfig& game)
    {
        return UI_Manager::LocalisedString(game.LocalisedName);
    }

    // Reads the tiles by position, "selectGameButton[0]/gameName" and so on, so the order on
    // screen is compared as well.
    QStringList ListedGames()
    {
        QStringList names;
        for (int index = 0; index < app.Count("selectGameButton"); ++index)
            names << app.TextOf(QString("selectGameButton[%1]/gameName").arg(index));
        return names;
    }

    // Marks the selected toggle with " (on)", which lets one comparison cover the labels, their
    // order and the choice.
    QStringList Capacities()
    {
        QStringList capacities;
        for (int index = 0; index < app.Count("capacityTogglesParent/toggle"); ++index) {
            const QString toggle = QString("capacityTogglesParent/toggle[%1]").arg(index);
            capacities << app.TextOf(toggle) + (app.Property(toggle, "selected").toBool() ? " (on)" : "");
        }
        return capacities;
    }

    // The label that a toggle shows for a capacity, built from the same localised pieces, so the
    // tests do not depend on the language.
    static QString Seats(int capacity) { return Texts::Number(capacity) + " " + Texts::Get("Players"); }

    // From the game list to the start of the game, by the card of the first room type.
    void StartFromList(const QString& gameTile, const std::function<void()>& chooseCapacity = {})
    {
        TapAndWait(gameTile);
        // Without a function the capacity that is already selected stays, which is how a test sees
        // what the game remembered.
        if (chooseCapacity)
            chooseCapacity();
        // The submit button belongs to the capacity step. A chat that skips this step goes on to
        // the cards directly.
        if (app.Shows("submitButton"))
            TapAndWait("submitButton");
        TapAndWait("cardButton[0]");
    }
};

} // namespace

TEST_F(GameRequests, AFriendChatSkipsTheCapacitiesAndOffersTheFirstRoomTypeOnly)
{
    // Two capacities are possible, yet the friend chat never asks: the request below must carry 2.
    Game().PossibleCapacities = {2, 4};
    ChatPanel* chat = OpenChat(ChatType::FRIEND);
    OpenGameRequests(chat);
    ASSERT_EQ(app.TextOf("selectGameButton[0]/gameName"), NameOf(Game()));

    TapAndWait("selectGameButton[0]");
    EXPECT_FALSE(IsOpen(WindowType::ChatGameRequest));
    ASSERT_TRUE(IsOpen(WindowType::ChatModeSelection));
    EXPECT_EQ(app.Count("cardButton"), 1);
    EXPECT_EQ(app.TextOf("ChatGameModeSelectionPanel/titleText"), NameOf(Game()));

    TapAndWait("cardButton");
    EXPECT_FALSE(IsOpen(WindowType::ChatModeSelection));
    const auto requests = hub.Received<CreateRoomReq>();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].GameID, GameId);
    EXPECT_EQ(requests[0].RoomTypeID, 0);
    EXPECT_EQ(requests[0].GameMode, GameMode::Friendly);
    // A friend chat belongs to no group, which the request expresses as 0.
    EXPECT_EQ(requests[0].GroupID, 0);
    EXPECT_EQ(requests[0].Capacity, 2);
}

TEST_F(GameRequests, AGroupPicksACapacityFromTheLargestDownAndEachGameKeepsItsOwn)
{
    Game().PossibleCapacities = {2, 3, 4};
    GameOf(FourInARowId).PossibleCapacities = {2, 5};
    ChatPanel* chat = OpenChat(ChatType::GROUP);

    OpenGameRequests(chat);
    TapAndWait("selectGameButton[0]");
    EXPECT_TRUE(IsOpen(WindowType::ChatGameRequest));
    EXPECT_FALSE(app.Shows("gamesListPanel"));
    // Listed from the largest down although the configuration runs upwards, with the smallest
    // selected at first.
    EXPECT_EQ(Capacities(), QStringList({Seats(4), Seats(3), Seats(2) + " (on)"}));
    TapAndWait("submitButton");
    EXPECT_FALSE(IsOpen(WindowType::ChatGameRequest));
    TapAndWait("cardButton[0]");

    // The first request left the window at the capacity step, so this also checks that reopening
    // returns to the list of games.
    OpenGameRequests(chat);
    EXPECT_TRUE(app.Shows("gamesListPanel"));
    StartFromList("selectGameButton[1]", [this] {
        EXPECT_EQ(Capacities(), QStringList({Seats(5), Seats(2) + " (on)"}));
        // Toggle 0 is the largest capacity, 5 for this game.
        app.Tap("capacityTogglesParent/toggle[0]");
    });

    // Back to the first game without touching a toggle. It must still ask for 2, not for the 5
    // just chosen in the other game, so the three requests carry 2, 5 and 2.
    OpenGameRequests(chat);
    StartFromList("selectGameButton[0]");

    const auto requests = hub.Received<CreateRoomReq>();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].Capacity, 2);
    EXPECT_EQ(requests[1].GameID, FourInARowId);
    EXPECT_EQ(requests[1].Capacity, 5);
    EXPECT_EQ(requests[2].Capacity, 2);
    for (const auto& request : requests) {
        EXPECT_EQ(request.GameMode, GameMode::Friendly);
        EXPECT_EQ(request.GroupID, GroupId);
    }
}

TEST_F(GameRequests, APublicChatOffersEveryRoomTypeByItsNormalModeAndALockOnlyWarns)
{
    // More than the 500 on the dearest card, so the price does not stand in the way of the
    // request.
    Player().Resource.Edit().Coin = 1000;
    // A copy of the first room type, appended under the id 3, gives the game more room types than
    // there are cards. The third card must still start room type 2.
    auto extra = Game().RoomTypes.At(0);
    extra.Edit().ID = 3;
    Game().RoomTypes.Edit().push_back(extra);
    ChatPanel* chat = OpenChat(ChatType::GROUP, true);
    OpenGameRequests(chat);
    TapAndWait("selectGameButton[0]");

    ASSERT_EQ(app.Count("cardButton"), 3) << "one card for each room type, as many as there are cards";
    EXPECT_TRUE(app.Shows("cardButton[0]/noTicket"));
    EXPECT_EQ(app.TextOf("cardButton[1]/ticketText"), Texts::Number(100));
    EXPECT_EQ(app.TextOf("cardButton[2]/ticketText"), Texts::Number(500));
    EXPECT_EQ(app.Count("lockImage"), 1);
    EXPECT_EQ(app.TextOf("cardButton[2]/LevelNeededText"), Texts::Get("Modes_LevelNeeded", {5}));

    // This card shows the lock and the level 5 it needs, but a tap on it still sends the request.
    TapAndWait("cardButton[2]");
    const auto requests = hub.Received<CreateRoomReq>();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].RoomTypeID, 2);
    EXPECT_EQ(requests[0].GameMode, GameMode::Normal);
}

TEST_F(GameRequests, AGameIsListedWhereTheChatsModeOfItsFirstRoomTypeIsOn)
{
    // Each game loses one mode: the first its friendly one, the second its normal one. The quiz
    // keeps both and so must appear in every list.
    Game().RoomTypes.Edit().front().Edit().Friendly.Edit().IsActive = false;
    GameOf(FourInARowId).RoomTypes.Edit().front().Edit().Normal.Edit().IsActive = false;
    const QString noughts = NameOf(Game());
    const QString four = NameOf(GameOf(FourInARowId));
    const QString quiz = NameOf(GameOf(QuizId));

    // Friend chats and private groups go by the friendly mode, public groups by the normal one.
    // That hides the first game in two cases and the second game in the last.
    const struct {
        ChatType type;
        bool isGlobal;
        QStringList listed;
    } chats[] = {
        {ChatType::FRIEND, false, {four, quiz}},
        {ChatType::GROUP, false, {four, quiz}},
        {ChatType::GROUP, true, {noughts, quiz}},
    };
    for (const auto& chat : chats) {
        ChatPanel* panel = OpenChat(chat.type, chat.isGlobal);
        OpenGameRequests(panel);
        EXPECT_EQ(ListedGames(), chat.listed) << int(chat.type) << chat.isGlobal;
        // The same button closes the list again, so the next chat in the loop starts without an
        // open window.
        app.Tap("gameRequestsPanelButton");
        engine.Advance(0.5s);
        EXPECT_FALSE(IsOpen(WindowType::ChatGameRequest));
    }
}

TEST_F(GameRequests, AChatWithoutGamesSaysSo)
{
    standIn.rooms.Restock({});
    // A game with no possible capacity is not offered, so clearing them all empties the list and
    // brings up the notice.
    for (auto& game : standIn.configs.Games.Edit())
        game.Edit().PossibleCapacities = List<int>::Empty();
    OpenGameRequests(OpenChat(ChatType::FRIEND));
    EXPECT_EQ(app.Count("selectGameButton"), 0);
    EXPECT_TRUE(app.Shows("noGames"));
}
