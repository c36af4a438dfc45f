#include "appdriver/GameTest.h"
#include "appdriver/Reading.h"
#include "lobby/Ports.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "progression/events/MarathonItemInMenu.h"
#include "progression/events/marathon/UI_MarathonPanel.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "progression/leaderboards/MarathonLeaderboardItemsPanel.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "standin/families/Families.h"
#include "standin/families/Marathons.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

#include <QPointer>

using namespace nimbo;

namespace {

// The stand-in's marathon 1: slots 0 game 2, 1 try again, 2 game 3, 3 plus one, 4 game 4, 5 minus one, 6 game 1,
// 7 plus one; a roll costs 50 coins; places 1 to 5 win 1000, 600, 400, 200 and 100.
constexpr int Id = 1;
constexpr int Cost = 50;

struct Marathons : GameTest {
    // Done before a scene is entered. Tests that edit a plan take the one at index 0 as the
    // marathon of this Id.
    Marathons() { standin::ServeListedMarathons(standIn); }

    standin::Marathons& Stand() { return standin::Marathons::Of(standIn); }
    standin::Marathons::Player& Me() { return Stand().PlayerOf(Id, Player().ID); }
    // The first number is the slot where the wheel stands, and the second is the slot where the
    // next roll ends. Slots are 45 degrees apart, and a wheel at rest reads four whole turns more,
    // so slot 2 reads 1440 + 90.
    void Wheel(int prev, int next)
    {
        Me().Prev = prev;
        Me().Next = next;
    }

    // Needs the main scene. The 0.2 s lets the detail come back, so the wheel is already set when
    // this returns.
    void OpenWheel()
    {
        app.Tap("marathonButton");
        engine.Advance(0.2s);
    }
    // Like Window below, dereferences what findChild gives, so it may be called only once the
    // object exists.
    static MarathonItemInMenu& Card() { return *UI_GamePanel::instance->events->findChild<MarathonItemInMenu*>(); }
    static UI_MarathonPanel& Window() { return *UI_Manager::Instance->findChild<UI_MarathonPanel*>(); }
    double Rotation() { return app.Property("rotator", "rotation").toDouble(); }
    int StandInCoins() { return Player().Resource->Coin; }
    // Empty when no toast shows, so a comparison with a text also checks that there is one.
    QString Toast() { return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString(); }
    static bool HasStoredBoard()
    {
        return bool(DataPersistanceUtility::LoadDataFromPreferences<Record<GetMarathonLeaderboardRes>>("MLB1"));
    }
    // Lasts for a day, so when it vanishes within a few seconds of test time its own expiry cannot
    // be the reason.
    static void StoreBoard()
    {
        DataPersistanceUtility::SaveDataToPreferences(
            GetMarathonLeaderboardRes{.ExpireAt = DateTime::From(Clock::Instance->UtcNow().addDays(1))}, "MLB1");
    }
};

TEST_F(Marathons, TheCardOpensTheWheelOnItsLastStopAndARollPaysAndSpinsToTheHubsStop)
{
    Wheel(2, 5);
    Me().Played = true;
    Me().Score = 4;
    Player().Resource.Edit().Coin = 500;
    EnterMainScene();
    hub.ForgetReceived();
    OpenWheel();
    ASSERT_EQ(hub.Received<GetMarathonDetailReq>().size(), 1);
    EXPECT_EQ(hub.Received<GetMarathonDetailReq>()[0].MarathonID, Id);
    // Set up at once, without turning.
    EXPECT_DOUBLE_EQ(Rotation(), 1440 + 90);
    EXPECT_EQ(Window().SlotUnderPointer(), 2);
    EXPECT_EQ(app.Property("winCount", "text"), Texts::Number(4));
    EXPECT_TRUE(app.Shows("startGameBtn"));
    EXPECT_EQ(Window().CostText(), Texts::Number(Cost));
    // Slots 0, 2, 4 and 6 hold games, and slots 3 and 7 a plus one.
    EXPECT_EQ(app.Count("gameIcons"), 4);
    EXPECT_EQ(app.Count("plusItems"), 2);
    EXPECT_FALSE(app.Shows("minusAnim"));
    EXPECT_FALSE(app.Shows("plusAnim"));

    hub.ForgetReceived();
    app.Tap("rollBtn");
    // So early in the spin the price is already taken and both buttons are gone, so no second roll
    // or start can be tapped while the wheel turns.
    engine.Advance(0.1s);
    EXPECT_EQ(hub.Received<MarathonWheelTurnedReq>().size(), 1);
    EXPECT_EQ(Coins(), 500 - Cost);
    EXPECT_EQ(Coins(), StandInCoins());
    EXPECT_TRUE(app.Analytics().flows.contains("-50 Coin League/MarathonEntry"));
    EXPECT_FALSE(app.Shows("rollBtn"));
    EXPECT_FALSE(app.Shows("startGameBtn"));

    // From its angle within one turn, along the curve, to four turns and slot 5.
    engine.Advance(2.5s);
    // Halfway through, the angle lies more than one turn past its start at 90 and still short of
    // the end at 1665.
    EXPECT_GT(Rotation(), 90 + 360);
    EXPECT_LT(Rotation(), 1440 + 225);
    // The new detail is asked for after the stop, not during the spin. The win count would
    // otherwise give the result away early.
    EXPECT_TRUE(hub.Received<GetMarathonDetailReq>().empty());
    engine.Advance(2.7s);
    // Slot 5 times 45 degrees is 225, after four whole turns.
    EXPECT_DOUBLE_EQ(Rotation(), 1440 + 225);
    EXPECT_EQ(hub.Received<GetMarathonDetailReq>().size(), 1);
    // Slot 5 takes a win away, and shows so for 3 s.
    EXPECT_EQ(app.Property("winCount", "text"), Texts::Number(3));
    EXPECT_TRUE(app.Shows("minusAnim"));
    EXPECT_TRUE(app.Shows("rollBtn"));
    EXPECT_FALSE(app.Shows("startGameBtn"));
    engine.Advance(3.1s);
    EXPECT_FALSE(app.Shows("minusAnim"));

    // The next roll reads its start within one turn, so it too turns more than three whole turns.
    Me().Next = 3;
    // The wheel rests at 1665, which is 225 within one turn. From there to 1440 + 135 it turns
    // 1350 degrees, or 3.75 turns. Starting from 1665 itself, it would turn back by 90.
    app.Tap("rollBtn");
    engine.Advance(0.1s);
    const double early = Rotation();
    EXPECT_GE(early, 225);
    EXPECT_LT(early, 1440);
    engine.Advance(5.5s);
    EXPECT_DOUBLE_EQ(Rotation(), 1440 + 135);
    EXPECT_TRUE(app.Shows("plusAnim"));
    // The minus slot took the count from 4 to 3, and the plus slot brings it back to 4.
    EXPECT_EQ(app.Property("winCount", "text"), Texts::Number(4));
    EXPECT_EQ(Coins(), StandInCoins());
}

// Beside Persian digits a middle dot reads as a zero, and the price as ten times itself; a dash reads as a minus.
TEST_F(Marathons, TheRollButtonSetsItsPriceApartByNothingThatReadsAsADigit)
{
    Wheel(2, 5);
    Me().Played = true;
    Player().Resource.Edit().Coin = 500;
    EnterMainScene();
    OpenWheel();
    EXPECT_EQ(app.TextOf("rollBtn"), "همین حالا بچرخون (۵۰)");
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_EQ(app.TextOf("rollBtn"), "Spin now · 50");
    // Back to Persian, the language that the first check relied on.
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
}

// A game's name, and the sign of a slot, read upright on the screen wherever the wheel has turned it: at the bottom
// they would stand on their heads.
TEST_F(Marathons, EverySlotReadsUprightWhereverTheWheelHasTurnedIt)
{
    // Called at several moments of a spin. The label it is given goes into the failure message, to
    // tell at which moment a slot was tilted.
    const auto checkAll = [this](const char* when) {
        for (int slot = 0; slot < 8; ++slot) {
            for (const char* face : {"itemTexts", "rollAgainItems", "plusItems", "minusItems"}) {
                // A slot carries only the faces that suit its kind, so names that are not found
                // are passed over.
                if (const QQuickItem* item = app.Find(QString("slot%1/%2").arg(slot).arg(face))) {
                    EXPECT_LT(TiltOf(*item), 1) << "slot " << slot << " " << face << ", " << when;
                }
            }
        }
    };
    Wheel(2, 5);
    Me().Played = true;
    Player().Resource.Edit().Coin = 500;
    EnterMainScene();
    OpenWheel();
    // The roll is handed over as the start of the turn, and the check is run along the way, since
    // a text that is upright at rest could still tilt while the wheel moves.
    ThroughATurn(
        engine, [this] { app.Tap("rollBtn"); }, 6, 0.41s, 3s, checkAll);
}

TEST_F(Marathons, APlusSlotOnOpeningPlaysNothingAndAFreeWheelSaysSo)
{
    // The last stop is slot 3, a plus one. Its animation belongs to a roll that ends there, so
    // opening the wheel on it must stay quiet. It holds no game either, so there is nothing to
    // start.
    Wheel(3, 0);
    standin::Marathons& stand = Stand();
    // Set before the scene is entered. A price of zero is shown as the word for free, not as a
    // number.
    stand.plans.Edit()[0].WheelCost.Edit().Coin = 0;
    EnterMainScene();
    OpenWheel();
    EXPECT_DOUBLE_EQ(Rotation(), 1440 + 135);
    EXPECT_FALSE(app.Shows("plusAnim"));
    EXPECT_FALSE(app.Shows("startGameBtn"));
    EXPECT_EQ(Window().CostText(), Texts::Get("free"));
}

TEST_F(Marathons, TooPoorARollTurnsNothingAndTakesNothing)
{
    Wheel(0, 5);
    // One coin short of the price, the closest balance that has to be refused.
    Player().Resource.Edit().Coin = Cost - 1;
    EnterMainScene();
    OpenWheel();
    const double before = Rotation();
    hub.ForgetReceived();
    app.Tap("rollBtn");
    engine.Advance(0.3s);
    EXPECT_EQ(Toast(), Texts::Get("Not_Enough_Coin"));
    EXPECT_EQ(Coins(), Cost - 1);
    EXPECT_EQ(StandInCoins(), Cost - 1);
    // As long as a whole spin takes in the other tests, so a wheel that started late would be
    // noticed.
    engine.Advance(5.5s);
    EXPECT_DOUBLE_EQ(Rotation(), before);
    EXPECT_TRUE(hub.Received<GetMarathonDetailReq>().empty());
    EXPECT_TRUE(app.Shows("rollBtn"));
    EXPECT_EQ(Me().Prev, 0);
}

TEST_F(Marathons, BelowTheMarathonsLevelTheWindowAsksNothingAndOffersNoRoll)
{
    EnterMainScene();
    hub.ForgetReceived();
    auto marathon = NetworkManager::Marathons.At(0);
    marathon.Edit().MinimumLevelRequired = 9;
    // Opened by hand with the changed record, since the card of a marathon above the player's
    // level is not active and could not be tapped.
    UI_Manager::Instance->OpenWindow(WindowType::MarathonPanel, {marathon, false});
    engine.Advance(0.2s);
    EXPECT_TRUE(hub.Received<GetMarathonDetailReq>().empty());
    EXPECT_FALSE(app.Shows("rollBtn"));
    EXPECT_EQ(app.Property("deactiveButton", "text"), Texts::Get("Level_Needed") + " " + Texts::Number(9));
}

TEST_F(Marathons, AReopenedWheelKeepsItsSlotsAndRowsAndFillsThemFromTheNewDetail)
{
    Wheel(2, 5);
    Me().Played = true;
    Me().Score = 4;
    EnterMainScene();
    OpenWheel();
    // A QPointer turns null when its object is deleted. If both are still set after the reopening,
    // the items were kept, and the comparisons that follow cannot be misled by a new item at an
    // old address.
    const QPointer<QQuickItem> icon = app.Find("slot2/gameIcons");
    const QPointer<QQuickItem> rank = app.Find("ranks");
    ASSERT_TRUE(icon && rank);
    app.PressBack();
    engine.Advance(0.2s);
    ASSERT_FALSE(app.Shows("marathonPanel"));

    // Changed while the window is closed, so the new stop and score can reach the wheel only
    // through the detail asked for on reopening.
    Wheel(4, 5);
    Me().Score = 6;
    hub.ForgetReceived();
    OpenWheel();
    EXPECT_EQ(hub.Received<GetMarathonDetailReq>().size(), 1);
    EXPECT_TRUE(icon && rank);
    EXPECT_EQ(app.Find("slot2/gameIcons"), icon.data());
    EXPECT_EQ(app.Find("ranks"), rank.data());
    // Still four: filling the kept slots again must not add a second set of icons.
    EXPECT_EQ(app.Count("gameIcons"), 4);
    EXPECT_FALSE(app.Property("slot4/itemTexts", "text").toString().isEmpty());
    // Slot 4 times 45 degrees is 180.
    EXPECT_DOUBLE_EQ(Rotation(), 1440 + 180);
    EXPECT_EQ(app.Property("winCount", "text"), Texts::Number(6));
    EXPECT_TRUE(app.Shows("startGameBtn"));
}

TEST_F(Marathons, AGameSlotStartsItsGameAsAMarathonGameAndAWinReopensTheWheel)
{
    // Slot 0 holds game 2, the game that the match request is expected to name.
    Wheel(0, 1);
    EnterMainScene();
    OpenWheel();
    hub.ForgetReceived();
    app.Tap("startGameBtn");
    engine.Advance(0.5s);
    EXPECT_FALSE(app.Shows("marathonPanel"));
    EXPECT_EQ(UI_GamePanel::instance->events->currentMarathonInfo->ID, Id);
    // The game's page is loaded once before its first match.
    Page().LoadGame();
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<FindMatchReq>().size(), 1);
    const FindMatchReq asked = hub.Received<FindMatchReq>()[0];
    // The source and the marathon's ID have to travel with the game, since the win below is to
    // count for this marathon.
    EXPECT_EQ(std::tuple(asked.GameID, asked.Source, asked.SourceID), std::tuple(2, MatchMakingSource::Marathon, Id));

    // The steps follow a real game: the page loads, the match is made, the page reports its start
    // after the pause, and then the game is won.
    Page().LoadGame();
    MakeMatch();
    engine.Advance(PauseAfterMatch);
    PageSends({"GameReallyStarted"});
    WinAgainstBot();
    EXPECT_EQ(Me().Score, 1);
    ASSERT_TRUE(engine.AdvanceUntil([this] { return app.Shows("marathonWinPanel"); }, 5s));
    // Cleared while the win panel shows, so the one detail request counted below belongs to the
    // wheel that opens again.
    hub.ForgetReceived();
    engine.Advance(3.5s);
    EXPECT_FALSE(app.Shows("marathonWinPanel"));
    EXPECT_TRUE(app.Shows("marathonPanel"));
    EXPECT_EQ(hub.Received<GetMarathonDetailReq>().size(), 1);
    EXPECT_EQ(app.Property("winCount", "text"), Texts::Number(1));
}

TEST_F(Marathons, AWheelShortOfSlotsOrWithAGameNobodyKnowsShowsWhatItCanAndNoWrongStart)
{
    auto& wheel = Stand().plans.Edit()[0].Wheel.Edit();
    // Leaves slot 0 with an unknown game, slot 1 with try again and slot 2 with game 3. Both game
    // slots still get an icon, hence the two counted below.
    wheel.resize(3);
    wheel[0].Edit().GameID = 77; // not in the catalogue
    // Stop 0 has a game that cannot be started, and stop 6 lies beyond the three slots left. Stop
    // 2 is the one that may offer a start.
    for (const auto& [prev, start] : {std::pair(0, false), std::pair(6, false), std::pair(2, true)}) {
        SCOPED_TRACE(prev);
        Wheel(prev, 1);
        EnterMainScene();
        OpenWheel();
        EXPECT_TRUE(app.Shows("rollBtn"));
        EXPECT_EQ(app.Shows("startGameBtn"), start);
        EXPECT_EQ(app.Count("gameIcons"), 2);
        EXPECT_TRUE(app.Property("slot0/itemTexts", "text").toString().isEmpty());
        app.PressBack();
    }
}

TEST_F(Marathons, TheFinishedCardOffersTheClaimAndForgetsTheBoardKeptFromBefore)
{
    Me().Played = true;
    Me().Score = 50; // first place
    Stand().EndIn(Id, 3);
    EnterMainScene();
    // Stored once the scene is loaded and while the marathon still runs, so its loss below is tied
    // to the end.
    StoreBoard();
    ASSERT_TRUE(HasStoredBoard());
    EXPECT_TRUE(Card().ClaimButtonText().isEmpty());
    hub.ForgetReceived();
    // One second past the 3 s that the marathon had left.
    engine.Advance(4s);
    EXPECT_TRUE(Card().TimeFinished());
    EXPECT_FALSE(HasStoredBoard());
    EXPECT_EQ(hub.Received<GetPlayerRankInEventsReq>().size(), 1);
    EXPECT_EQ(Card().ClaimButtonText(), Texts::Get("Claim_Reward"));
    EXPECT_TRUE(RedDotManager::instance->IsRedDotActive(RedDotType::MarathonRewardIsReady, Id));
}

TEST_F(Marathons, TheCardStaysUnrankedWithLittleTimeAndLeavesBelowItsLevel)
{
    MarathonInfo almostOver = *Stand().plans.At(0).Info;
    almostOver.RemainingTime = 1;
    hub.Answer<GetPlayerRankInEventsReq>(
        GetPlayerRankInEventsRes{.MarathonLeaderboardPlayersInfos = {MarathonLeaderboardPlayerInfo{.MarathonID = Id}},
                                 .Marathons = {almostOver}});
    EnterMainScene();
    hub.Restore<GetPlayerRankInEventsReq>();
    EXPECT_TRUE(Card().IsActiveSelf());
    // The reply has a row for this marathon but no place in it, so the rank counts as known and
    // reads 0.
    EXPECT_TRUE(Card().RankKnown());
    EXPECT_EQ(Card().Rank(), 0);

    Stand().plans.Edit()[0].Info.Edit().MinimumLevelRequired = 9;
    // Gives the marathon 5 hours again, so the card can be missing only because of the level.
    Stand().EndIn(Id, 3600 * 5);
    EnterMainScene();
    EXPECT_FALSE(Card().IsActiveSelf());
}

// Opens the leaderboard through the window manager instead of through the wheel, so a test can
// choose whether the marathon counts as finished.
struct MarathonBoards : Marathons {
    // The leaderboard window on the marathon, as the wheel opens it.
    MarathonLeaderboardItemsPanel& Board(bool finished)
    {
        // A board still open is closed first, so each call is a true opening, which is what the
        // tests of the kept board and of the spinner depend on.
        if (auto* open = UI_Manager::Instance->findChild<LeaderboardPanel*>(); open && open->IsOpen)
            open->Close();
        UI_Manager::Instance->OpenWindow(WindowType::Leaderboard,
                                         {NetworkManager::Configs->Configs->Games.At(0), 0, false, true,
                                          LeaderboardItem::FindMarathonById(Id), finished});
        engine.Advance(0.2s);
        return *Window42().MarathonPanel();
    }
    static LeaderboardPanel& Window42() { return *UI_Manager::Instance->findChild<LeaderboardPanel*>(); }
    // Reads the items out of the model as it is now. After the board has been opened again the
    // rows have to be fetched anew, as the last test does.
    static QList<LeaderboardItem*> Rows(MarathonLeaderboardItemsPanel& board)
    {
        QList<LeaderboardItem*> rows;
        const auto* model = board.Board();
        for (int row = 0; row < model->rowCount({}); ++row)
            rows << model->data(model->index(row), Qt::UserRole).value<LeaderboardItem*>();
        return rows;
    }
};

TEST_F(MarathonBoards, ABoardIsKeptUntilItExpiresAndAnEmptyOneListsThePrizes)
{
    EnterMainScene();
    // No rows, no place and no score, so the prizes take the board's place. The reply is good for
    // 60 s, long enough for the second opening to find it kept.
    hub.Answer<GetMarathonLeaderboardReq>(GetMarathonLeaderboardRes{
        .MyRank = 0, .MyScore = -1, .ExpireAt = DateTime::From(Clock::Instance->UtcNow().addSecs(60))});
    hub.ForgetReceived();
    MarathonLeaderboardItemsPanel& board = Board(false);
    EXPECT_EQ(hub.Received<GetMarathonLeaderboardReq>().size(), 1);
    EXPECT_TRUE(HasStoredBoard());
    EXPECT_TRUE(board.RewardsShown());
    QStringList coins;
    for (const int coin : {1000, 600, 400, 200, 100})
        coins << Texts::Number(coin);
    EXPECT_EQ(board.RewardsText(), coins);
    EXPECT_TRUE(app.Shows("rewardsPanel"));
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    // The texts follow the language without the board being opened again: 1000 turns into "1,000".
    EXPECT_EQ(board.RewardsText(), QStringList({"1,000", "600", "400", "200", "100"}));
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
    EXPECT_EQ(Window42().YourRankNumber(), "");
    EXPECT_EQ(Window42().YourScoreNumber(), Texts::Number(0));
    EXPECT_EQ(Window42().GetMode(), LeaderboardPanel::Mode::Marathon);
    Board(false);
    // Still one: the second opening is served from the kept board and asks nothing.
    EXPECT_EQ(hub.Received<GetMarathonLeaderboardReq>().size(), 1);
}

// A board that the hub does not give stays empty, without a spinner that waits for ever.
TEST_F(MarathonBoards, AMissingBoardLeavesItEmptyAndDoneLoading)
{
    EnterMainScene();
    // The null answer comes back as a reply without a board, so loading has to end although
    // nothing was filled in.
    hub.AnswerNull<GetMarathonLeaderboardReq>();
    MarathonLeaderboardItemsPanel& board = Board(false);
    engine.Advance(1s);
    EXPECT_FALSE(board.property("loading").toBool());
    EXPECT_FALSE(board.property("filled").toBool());
    EXPECT_FALSE(app.Shows("listSpinner"));
    EXPECT_FALSE(app.Shows("loadingObject"));
}

// A board shown again while its reply is out shows its spinner until the reply, and the marathon's hint keeps
// its glyph after a cash league's board.
TEST_F(MarathonBoards, AReopenedBoardShowsItsSpinnerWhileItWaitsAndKeepsTheHintGlyph)
{
    EnterMainScene();
    hub.AnswerNull<GetMarathonLeaderboardReq>();
    Board(false);
    // Set by hand to what a cash league's board would leave behind. Opening the marathon's board
    // has to clear it.
    Window42().setProperty("isCashLeague", true);
    hub.Restore<GetMarathonLeaderboardReq>();
    // The null answer is taken away first, then the next reply is held back, which keeps the board
    // waiting for as long as the test wants to look at its spinner.
    hub.Hold<GetMarathonLeaderboardReq>();
    Board(false);
    EXPECT_FALSE(Window42().property("isCashLeague").toBool());
    EXPECT_TRUE(app.Shows("listSpinner"));
    hub.Release<GetMarathonLeaderboardReq>();
    engine.Advance(0.5s);
    EXPECT_FALSE(app.Shows("listSpinner"));
}

// The hint is written on one line, and where the hub broke its lines the words on either side stay apart.
TEST_F(MarathonBoards, TheHintKeepsItsWordsApartWhereItsLinesWereBroken)
{
    EnterMainScene();
    Record<MarathonInfo> marathon = LeaderboardItem::FindMarathonById(Id);
    ASSERT_TRUE(marathon);
    // The Persian text has a plain line break. The English one has a carriage return, a line feed
    // and a tab in a row, which must become one space, and a break at the end, which must leave
    // none.
    marathon.Edit().LocalisedHint
        = LocaliseString{.Fa = "گردونه را بچرخان.\nببر!", .En = "Spin the wheel.\r\n\tWin!\n"};
    // Opened here directly, since the Board helper looks the marathon up by itself and would not
    // hand over the changed hint.
    UI_Manager::Instance->OpenWindow(WindowType::Leaderboard,
                                     {NetworkManager::Configs->Configs->Games.At(0), 0, false, true, marathon, false});
    engine.Advance(0.2s);
    EXPECT_EQ(app.TextOf("commentText"), "گردونه را بچرخان. ببر!");
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_EQ(app.TextOf("commentText"), "Spin the wheel. Win!");
}

TEST_F(MarathonBoards, TheOwnRowClaimsThePrizeOnceAndTheKeptBoardGoesWithTheClaim)
{
    Me().Played = true;
    Me().Score = 50;
    // Already over when the scene is entered, so the card is finished from the start.
    Stand().EndIn(Id, 0);
    EnterMainScene();
    hub.ForgetReceived();
    // The finished card's wheel gives way to the board.
    app.Tap("marathonButton");
    engine.Advance(0.3s);
    EXPECT_TRUE(hub.Received<GetMarathonDetailReq>().empty());
    EXPECT_FALSE(app.Shows("marathonPanel"));
    ASSERT_TRUE(Window42().IsOpen);
    EXPECT_EQ(Window42().GetMode(), LeaderboardPanel::Mode::Marathon);
    EXPECT_EQ(hub.Received<GetMarathonLeaderboardReq>().size(), 1);
    EXPECT_TRUE(app.Shows("marathonBoard"));
    // The prizes, which take the board's place only while it has no row, are made only once they show.
    EXPECT_EQ(app.CountMade("LeaderboardPanel", "rewardsPanel"), 0);
    MarathonLeaderboardItemsPanel& board = *Window42().MarathonPanel();
    EXPECT_FALSE(board.RewardsShown());
    EXPECT_EQ(Window42().YourRankNumber(), Texts::Number(1));
    // The player's rank is 1, so row 0 is their own, and row 1 is another's in second place, with
    // 600 coins.
    const auto rows = Rows(board);
    ASSERT_FALSE(rows.isEmpty());
    LeaderboardItem& own = *rows[0];
    ASSERT_TRUE(own.IsOwn());
    ASSERT_TRUE(own.property("canClaim").toBool());
    // Others' rows in the prize range show their coins.
    EXPECT_EQ(rows[1]->RewardText(), "+ " + Texts::Number(600));

    const int coins = Coins();
    hub.ForgetReceived();
    // Claimed twice before any time passes, so the first claim is still unanswered at the second.
    // A single request and a single payment of 1000 must come of it.
    own.ClaimReward();
    own.ClaimReward();
    engine.Advance(0.5s);
    EXPECT_EQ(hub.Received<ClaimMarathonRewardReq>().size(), 1);
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Coins(), StandInCoins());
    EXPECT_TRUE(app.Analytics().flows.contains("+1000 Coin League/Reward"));
    // With the kept board gone, the next opening has to ask the hub and cannot show a row that
    // still offers the claim.
    EXPECT_FALSE(HasStoredBoard());
    EXPECT_EQ(Card().ClaimButtonText(), "دیدن نتایج");
    EXPECT_FALSE(RedDotManager::instance->IsRedDotActive(RedDotType::MarathonRewardIsReady, Id));

    // Shown again, the board asks the hub, which offers no second claim.
    hub.ForgetReceived();
    MarathonLeaderboardItemsPanel& again = Board(true);
    EXPECT_EQ(hub.Received<GetMarathonLeaderboardReq>().size(), 1);
    EXPECT_FALSE(Rows(again)[0]->property("canClaim").toBool());
    EXPECT_EQ(Rows(again)[0]->RewardText(), "دریافت شد");
}

} // namespace
