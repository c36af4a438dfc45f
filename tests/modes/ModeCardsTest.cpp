/*
 * Opens the mode selection window and checks what its cards show and which taps lead to a match
 * request. SetUp does not enter the main scene, so a test can first change the game configs or the
 * player and then enter. Match requests are answered with null: they are recorded, but no match
 * follows.
 */
#include "ModeSelectionFixture.h"
#include "lobby/modes/UI_ModeSelectionPanel.h"
#include "shell/Ports.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;

namespace {

struct ModeCards : ModeSelectionFixture {
    void SetUp() override { hub.AnswerNull<FindMatchReq>(); }

    GameConfigs::GameConfig& FirstGame() { return standIn.configs.Games.Edit().front().Edit(); }

    // A native game has no page to load first.
    void EnterWithNativeGame(int coins)
    {
        // Platform and coins are set before the scene is entered. After that, the lock test
        // changes the level through NetworkManager::ActiveUser instead.
        FirstGame().Platform = Platforms::Native;
        Player().Resource.Edit().Coin = coins;
        EnterMainScene();
    }

    void TapCard(int index)
    {
        app.Tap(QString("cardButton[%1]").arg(index));
        engine.Settle();
    }
};

} // namespace

TEST_F(ModeCards, ShowEachRoomTypeOfTheGameThatWasOpenedLast)
{
    EnterMainScene();
    Open(ThreeRoomGame, 25);
    EXPECT_EQ(app.Count("cardButton"), 3);
    EXPECT_EQ(app.TextOf("cardButton[1]/enteranceText"), "۱۰۰");
    EXPECT_EQ(app.TextOf("cardButton[1]/prizeText"), "۱۸۰");
    EXPECT_TRUE(app.TextOf("UI_ModeSelectionPanel/onlinePlayersHolder").contains("۲۵"));
    // The window is closed with the leaderboard tab in front, so the next opening has to come back
    // to the cards, and to those of the other game.
    app.Tap("lbTabBtn");
    app.Tap("UI_ModeSelectionPanel/closeButton");
    EXPECT_FALSE(IsOpen());

    Open(TwoRoomGame);
    EXPECT_EQ(app.Count("cardButton"), 2);
    EXPECT_EQ(app.TextOf("cardButton[1]/enteranceText"), "۱۵۰");
    EXPECT_FALSE(app.Shows("UI_ModeSelectionPanel/onlinePlayersHolder"));
}

TEST_F(ModeCards, ALockKeepsThePlayerOutUntilTheLevelIsReached)
{
    Player().CurrentXpLevel.Edit().Level = 4;
    EnterWithNativeGame(500);
    Open(ThreeRoomGame);
    EXPECT_EQ(app.Count("lockImage"), 1);
    EXPECT_EQ(app.TextOf("cardButton[2]/LevelNeededText"), "سطح ۵");
    // The card asks for level 5 and the player has 4. The 500 coins keep the fee from being what
    // stops the tap.
    TapCard(2);
    EXPECT_TRUE(hub.Received<FindMatchReq>().empty());

    NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 5;
    Open(ThreeRoomGame);
    TapCard(2);

    const auto requests = hub.Received<FindMatchReq>();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].GameID, ThreeRoomGame);
    EXPECT_EQ(requests[0].RoomTypeID, 2);
    EXPECT_EQ(requests[0].Source, MatchMakingSource::League);
    EXPECT_EQ(requests[0].SourceID, LeagueId);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ModeCards, AFeeThatCannotBePaidStartsNothing)
{
    // One coin short of the second card's fee of 100.
    EnterWithNativeGame(99);
    Open(ThreeRoomGame);
    TapCard(1);
    EXPECT_TRUE(hub.Received<FindMatchReq>().empty());
}

TEST_F(ModeCards, APageThatHasNeverLoadedIsFetchedBeforeTheMatch)
{
    EnterMainScene();
    Open(ThreeRoomGame);
    TapCard(0);
    EXPECT_TRUE(hub.Received<FindMatchReq>().empty());
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GameDownloader));
}

TEST_F(ModeCards, TheTeamChoiceIsKeptButCountsOnlyWhereItShows)
{
    FirstGame().TeamGameIsActive = true;
    standIn.configs.Games.Edit()[1].Edit().Platform = Platforms::Native;
    EnterWithNativeGame(0);
    Open(ThreeRoomGame);
    app.Tap("teamBtn");

    // TwoRoomGame offers no team choice, so its request must not ask for a team although one was
    // chosen before. ThreeRoomGame comes after it and must still have the choice.
    for (const int gameId : {TwoRoomGame, ThreeRoomGame}) {
        Open(gameId);
        EXPECT_EQ(app.Shows("TeamOrSinglePanel"), gameId == ThreeRoomGame);
        TapCard(0);
        // A window still open would mean that the tap started nothing, and the last request read
        // below would be missing or belong to the other game.
        ASSERT_FALSE(IsOpen());
        EXPECT_EQ(hub.Received<FindMatchReq>().back().TeamGame, gameId == ThreeRoomGame);
    }
}

TEST_F(ModeCards, TheTutorialsGameCostsNothing)
{
    standIn.configs.TutorialType = TutorialTypeItem::AllGameAvailable;
    // The fee is 80 and the player has no coins, so the request at the end can only go out if the
    // card has really become free.
    FirstGame().RoomTypes.Edit().front().Edit().Normal.Edit().EnteranceFee.Edit().Coin = 80;
    EnterWithNativeGame(0);
    struct Tutorial : QObject, shell::TutorialState {
        bool IsInTutorial() const override { return true; }
    } tutorial;
    shell::tutorial.Connect(&tutorial);

    Open(ThreeRoomGame);
    UI_ModeSelectionPanel::instance->MakeFreeForTutorial();
    // The old price stays for a moment after the call and has given way to the word for free 1.6
    // seconds later.
    EXPECT_EQ(app.TextOf("cardButton[0]/enteranceText"), "۸۰");
    engine.Advance(1.6s);
    EXPECT_EQ(app.TextOf("cardButton[0]/enteranceText"), "رایگان");

    TapCard(0);
    const auto requests = hub.Received<FindMatchReq>();
    ASSERT_EQ(requests.size(), 1);
    // The window was opened from league 12, but the tutorial's match must not name it as its
    // source.
    EXPECT_EQ(requests[0].SourceID, 0);
}
