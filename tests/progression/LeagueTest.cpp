#include "appdriver/AppTest.h"
#include "driver/TestEngine.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/leaderboard/StoredBoards.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameSession.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "progression/events/LeagueItemInMenu.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "progression/leaderboards/LeagueLeaderboardItemsPanel.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/requests/Request.h"
#include "standin/ScriptedClient.h"
#include "standin/families/Leagues.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

// The kept board is looked up under "LLB5", which ends in this number, so the two have to change
// together.
constexpr int LeagueId = 5;

// The helpers look up the card, the window and the panel afresh on each call. That keeps them
// valid when a test enters the main scene more than once, as the level test does in its loop.
struct Leagues : AppTest {
    standin::Leagues& Served() { return standin::Leagues::Of(standIn); }

    // A league of noughts and crosses that pays 500, 300 and 100 coins.
    void AddLeague(int remaining, bool cash = false, int opensIn = 0)
    {
        // Times are in seconds: 30 here is over after engine.Advance(30s). Game 2 is in the
        // catalogue, unlike the 99 that a later test uses.
        LeagueInfo league{.ID = LeagueId, .RemainingTime = remaining, .GameID = 2, .MinimumLevelRequired = 1};
        // The order of the rewards is the order of the places, so first place is paid 500.
        for (const int coins : {500, 300, 100})
            league.Rewards.Edit().emplace_back(RewardInfo{{.Coin = coins}});
        league.HasCashPrize = cash;
        league.RemainingTimeToActive = opensIn;
        // The prize name goes in bare, and the board is expected to give it back as
        // "events/prize.svg", once for each of the three rewards.
        if (cash)
            for (auto& reward : league.Rewards.Edit())
                reward.Edit().CashPrizeInfo.Edit().Image = "prize.svg";
        Served().Add(league);
    }

    // A destroyed card can still be found among the children, so it is passed over. The result is
    // null when no live card is left, which is why tests assert on it before they read from it.
    LeagueItemInMenu* Card()
    {
        for (auto* card : UI_GamePanel::instance->events->FindAll<LeagueItemInMenu>())
            if (!card->IsDestroyed())
                return card;
        return nullptr;
    }
    // GetWindow has to give a LeaderboardPanel: the cast yields null for any other type, and the
    // result is dereferenced at once.
    LeaderboardPanel& Window()
    {
        return *qobject_cast<LeaderboardPanel*>(UI_Manager::Instance->GetWindow(WindowType::Leaderboard));
    }
    LeagueLeaderboardItemsPanel& Board() { return *Window().LeaguePanel(); }
    // This dot is kept per league ID, while the one of the games tab below has no ID and stands
    // for the tab as a whole.
    static bool DotShown()
    {
        return RedDotManager::instance->IsRedDotActive(RedDotType::LeagueRewardIsReady, LeagueId);
    }
    static bool GamesTabDotShown() { return RedDotManager::instance->IsRedDotActive(RedDotType::GamesTab); }
    int Coins() const { return NetworkManager::ActiveUser->Resource->Coin; }
    bool IsOpen() const { return UI_Manager::Instance->IsWindowOpen(WindowType::Leaderboard); }

    // Needs a live card. The second afterwards gives the board's request time to be answered, so
    // callers can look at the filled board at once.
    void OpenCard()
    {
        Card()->Open();
        engine.Advance(1s);
    }
};

// The board's words after the end read the same in English.
TEST_F(Leagues, AWonLeagueOffersItsClaimOncePaysItAndThenShowsTheResults)
{
    AddLeague(30);
    // Scored before the scene is entered, so the first ranking that the card gets already has the
    // player in first place, the place that pays 500.
    Served().AddScore(Player().ID, LeagueId, 1000);
    EnterMainScene();
    // Chosen before the board is opened, so the Persian words expected further down are checked
    // while English is selected.
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    engine.Advance(1s);
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Rank(), 1);

    // Seen before the end, the board offers no claim, and is kept.
    OpenCard();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Window().GetMode(), LeaderboardPanel::Mode::League);
    // Proves that a board was kept at all. Without this, its absence after the end would show
    // nothing.
    EXPECT_TRUE(StoredBoards::Load<GetLeagueLeaderboardRes>("LLB5"));
    EXPECT_EQ(app.Count("leagueClaimRewardsBtn"), 0);
    EXPECT_TRUE(app.Shows("startLeagueBtn"));
    // The rewards, which take the board's place only while it has no row, are made only once they show.
    EXPECT_TRUE(app.Shows("leagueBoard"));
    EXPECT_EQ(app.CountMade("LeaderboardPanel", "leagueRewardsPanel"), 0);
    app.PressBack();
    engine.Advance(1s);

    // From here the counts cover what the end itself sets off, without the requests made on
    // entering.
    hub.ForgetReceived();
    // Three seconds have already been advanced since the scene was entered, so 30 more carry the
    // league of 30 s past its end.
    engine.Advance(30s);
    EXPECT_TRUE(Card()->TimeFinished());
    EXPECT_GE(hub.Received<GetPlayerRankInEventsReq>().size(), 1);
    EXPECT_TRUE(DotShown());
    EXPECT_TRUE(GamesTabDotShown());
    EXPECT_EQ(Card()->ClaimButtonText(), Texts::Get("Claim_Reward"));
    // What was kept from before the end went with it.
    EXPECT_FALSE(StoredBoards::Load<GetLeagueLeaderboardRes>("LLB5"));

    OpenCard();
    // The count still runs from before the end. With the kept board gone, opening the card has to
    // ask the hub again, and does so once.
    EXPECT_EQ(hub.Received<GetLeagueLeaderboardReq>().size(), 1);
    EXPECT_TRUE(app.Shows("finishedLeagueImage"));
    EXPECT_FALSE(app.Shows("startLeagueBtn"));
    ASSERT_EQ(app.Count("leagueClaimRewardsBtn"), 1);
    EXPECT_EQ(app.Property("leagueClaimRewardsBtn", "text").toString(), QStringLiteral("دریافت جایزه"));
    // Taken before the tap, so the check is on the gain and holds whatever balance the player
    // starts with.
    const int coins = Coins();
    hub.ForgetReceived();
    app.Tap("leagueClaimRewardsBtn");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<ClaimLeagueRewardReq>().size(), 1);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(Coins(), Player().Resource->Coin);
    EXPECT_TRUE(app.Analytics().flows.contains("+500 Coin League/MarathonReward"));
    EXPECT_TRUE(app.ShowsText(QStringLiteral("دریافت شد")));
    EXPECT_FALSE(DotShown());
    EXPECT_FALSE(GamesTabDotShown());
    EXPECT_EQ(Card()->ClaimButtonText(), QStringLiteral("دیدن نتایج"));
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), 1);
    // The board of a finished league is not kept after the claim, so reopening it asks the hub
    // again.
    EXPECT_FALSE(StoredBoards::Load<GetLeagueLeaderboardRes>("LLB5"));

    app.PressBack();
    engine.Advance(1s);
    // Counted since just before the tap: the claim and the closing of the window lead to one new
    // ranking between them, not one each.
    EXPECT_EQ(hub.Received<GetPlayerRankInEventsReq>().size(), 1);
    // Reopened, the league's results claim nothing more, and the hub would pay nothing more.
    ASSERT_TRUE(Card());
    OpenCard();
    EXPECT_EQ(hub.Received<GetLeagueLeaderboardReq>().size(), 1);
    EXPECT_EQ(app.Count("leagueClaimRewardsBtn"), 0);
    EXPECT_TRUE(app.ShowsText(QStringLiteral("دریافت شد")));
    // Starts empty and is filled by the reply, so the comparison with false below fails both when
    // the hub pays again and when no reply comes.
    std::optional<bool> paidAgain;
    // Sent past the window, whose button is gone by now, to check that the hub itself refuses. The
    // callback writes to a local by reference, so the reply has to arrive before the test returns,
    // which the next Advance sees to.
    Request(&engine, NetworkManager::ClaimLeagueRewardReq, LeagueId).Then([&](const ClaimLeagueRewardRes& res) {
        paidAgain = res.Result;
    });
    engine.Advance(1s);
    EXPECT_EQ(paidAgain, false);
    EXPECT_EQ(Player().Resource->Coin, coins + 500);
}

TEST_F(Leagues, ACashLeagueIgnoresTapsUntilItOpensAndShowsPrizePictures)
{
    // Opens in 5 s. After the first second the card is still closed, and the 5 s advanced later
    // bring the total to 6, past the opening.
    AddLeague(3600 * 24, true, 5);
    EnterMainScene();
    engine.Advance(1s);
    ASSERT_TRUE(Card());
    EXPECT_FALSE(Card()->property("isCashLeagueActive").toBool());
    OpenCard();
    EXPECT_FALSE(IsOpen());

    engine.Advance(5s);
    EXPECT_TRUE(Card()->property("isCashLeagueActive").toBool());
    // The league runs for its whole time from its opening.
    EXPECT_GE(Clock::Instance->UtcNow().secsTo(Card()->Timer()->DateTimeToReach()), 3600 * 24 - 2);
    // A rank and score of -1 stand for a player without a place. With no rows in the reply the
    // board shows its rewards instead, and the answer has to be set before the card is opened.
    hub.Answer<GetLeagueLeaderboardReq>(GetLeagueLeaderboardRes{
        .MyRank = -1, .MyScore = -1, .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + 60s});
    OpenCard();
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(Window().property("isCashLeague").toBool());
    EXPECT_TRUE(Board().RewardsShown());
    EXPECT_EQ(Board().PrizeImages(), (QStringList{"events/prize.svg", "events/prize.svg", "events/prize.svg"}));
    // The rewards do carry 500, 300 and 100 coins, but with a prize picture the coin texts stay
    // empty.
    EXPECT_EQ(Board().RewardTexts(), (QStringList{"", "", ""}));
    // The missing rank shows as nothing, while the missing score shows as zero.
    EXPECT_EQ(Window().YourRankNumber(), "");
    EXPECT_EQ(Window().YourScoreNumber(), Texts::Number(0));
}

TEST_F(Leagues, AnOrdinaryLeagueTurnsToItsLastHourOnTime)
{
    // After 0.5 s about half a second is left above the last hour, and one second later the timer
    // is about half a second below it. A later change of state would fail the second check.
    AddLeague(EventCard::LastHour + 1);
    EnterMainScene();
    engine.Advance(0.5s);
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->TimerState(), EventCard::EventTimerType::MoreThanAnHour);
    engine.Advance(1s);
    EXPECT_EQ(Card()->TimerState(), EventCard::EventTimerType::LessThanAnHour);
}

TEST_F(Leagues, ALeagueOfAGameThatTheCatalogueLacksOpensItsBoardAndStartsNothing)
{
    LeagueInfo league{.ID = LeagueId, .RemainingTime = 3600 * 5, .GameID = 99, .MinimumLevelRequired = 1};
    Served().Add(league);
    EnterMainScene();
    engine.Advance(1s);
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->LeagueName(), "");
    OpenCard();
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(Board().CanStart());
    // Called on the panel itself, to check that it holds back even when asked without the button.
    // A start that works closes the window, as the level test shows, so the open window means that
    // nothing started.
    Board().StartLeague();
    engine.Advance(1s);
    EXPECT_TRUE(IsOpen());
}

TEST_F(Leagues, AMissingBoardReplyOnlyLetsTheOverlayGo)
{
    AddLeague(3600 * 5);
    // Set before the card is opened, so the very first board request gets the empty reply.
    hub.AnswerNull<GetLeagueLeaderboardReq>();
    EnterMainScene();
    engine.Advance(1s);
    OpenCard();
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_FALSE(Board().property("isInRequest").toBool());
    // An empty reply must not be kept, or a later opening could take it for a board.
    EXPECT_FALSE(StoredBoards::Load<GetLeagueLeaderboardRes>("LLB5"));
    EXPECT_FALSE(app.Shows("startLeagueBtn"));
}

TEST_F(Leagues, AnEmptyOrdinaryBoardShowsTheCoinsOfThePlacesTheRewardsCover)
{
    // Two rewards for the three places that the panel lists, so the third text is expected empty
    // and the list keeps its length.
    LeagueInfo league{.ID = LeagueId, .RemainingTime = 3600 * 5, .GameID = 2, .MinimumLevelRequired = 1};
    for (const int coins : {800, 200})
        league.Rewards.Edit().emplace_back(RewardInfo{{.Coin = coins}});
    Served().Add(league);
    hub.Answer<GetLeagueLeaderboardReq>(GetLeagueLeaderboardRes{
        .MyRank = -1, .MyScore = -1, .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + 60s});
    EnterMainScene();
    engine.Advance(1s);
    OpenCard();
    EXPECT_TRUE(app.Shows("leagueRewardsPanel"));
    EXPECT_EQ(Board().RewardTexts(), (QStringList{Texts::Number(800), Texts::Number(200), ""}));
    EXPECT_EQ(Board().PrizeImages(), (QStringList{"", "", ""}));
}

TEST_F(Leagues, TheStartButtonPlaysTheLeaguesGameOnlyFromItsLevel)
{
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        LeagueInfo league{.ID = LeagueId, .RemainingTime = 3600 * 5, .GameID = 2, .MinimumLevelRequired = 2};
        Served().Add(league);
        Player().CurrentXpLevel.Edit().Level = level;
        EnterMainScene();
        engine.Advance(1s);
        ASSERT_TRUE(Card());
        // Below its level the card has left the list.
        EXPECT_EQ(Card()->IsActiveSelf(), level >= 2);
        // Opens the board by ID, since at level 1 the card is hidden. Both passes thus test the
        // same board.
        UI_GamePanel::instance->events->OpenLeagueById(LeagueId);
        engine.Advance(1s);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(Board().CanStart(), level >= 2);
        EXPECT_EQ(app.IsEnabled("startLeagueBtn"), level >= 2);
        Board().StartLeague();
        engine.Advance(1s);
        // At level 1 the board stays open and nothing follows. At level 3 it closes and the choice
        // of mode takes its place.
        EXPECT_EQ(IsOpen(), level < 2);
        EXPECT_EQ(UI_Manager::Instance->IsWindowOpen(WindowType::ModeSelection), level >= 2);
    }
}

} // namespace

namespace {

// The stand-in's side alone: a second player who plays and claims by hand.
struct LeagueGames : testing::Test {
    // The same room type is used for quick and league games, so the source is what tells them
    // apart.
    static constexpr int PaidRoomType = 1;

    LeagueGames()
    {
        LeagueInfo league{.ID = LeagueId, .RemainingTime = 60, .GameID = 2};
        for (const int coins : {500, 300})
            league.Rewards.Edit().emplace_back(RewardInfo{{.Coin = coins}});
        standin::Leagues::Of(standIn).Add(league);
    }

    // A game against a bot that the player wins.
    void Win(MatchMakingSource source)
    {
        // The league's ID is sent for a quick match too, so a score must depend on the source and
        // not on the ID. The reply's RoomID is needed to report the end, which is why the match
        // comes first.
        const auto match = sara.Ask<FindMatchRes>(
            FindMatchReq{.GameID = 2, .RoomTypeID = PaidRoomType, .Source = source, .SourceID = LeagueId});
        // Each win uses 5 s of the league's 60.
        engine.Advance(5s);
        sara.Ask<EndGameWithBotRes>(EndGameWithBotReq{.RoomID = match->RoomID, .GameResult = GameResult::Win});
    }

    Record<GetLeagueLeaderboardRes> Board()
    {
        return sara.Ask<GetLeagueLeaderboardRes>(GetLeagueLeaderboardReq{.LeagueID = LeagueId});
    }
    Records<LeagueInfo> Listed() { return sara.Ask<GetPlayerRankInEventsRes>(GetPlayerRankInEventsReq{})->Leagues; }
    bool Claim() { return sara.Ask<ClaimLeagueRewardRes>(ClaimLeagueRewardReq{.LeagueID = LeagueId})->Result; }
    int Coins() { return standIn.accounts.Find(sara.User().ID)->Resource->Coin; }

    TestEngine engine;
    standin::StandIn standIn;
    standin::ScriptedClient sara{standIn, "first-device"};
};

TEST_F(LeagueGames, OnlyLeagueGamesScoreAndTheFirstPlacePaysOnceAfterTheEnd)
{
    Win(MatchMakingSource::QuickMatch);
    EXPECT_EQ(Board()->MyScore, -1);
    Win(MatchMakingSource::League);
    const auto board = Board();
    EXPECT_EQ(board->MyScore, standin::Leagues::PointsPerWin);
    EXPECT_GT(board->MyRank, 0);
    // While the league runs nobody may claim, and no other player's row ever may.
    EXPECT_FALSE(Claim());
    for (const auto& row : board->LeaderboardPlayersInfos)
        EXPECT_FALSE(row->CanClaimReward);

    // Lifts the player to first place whatever the other rows have scored. The two wins took 10 s,
    // so the 60 s that follow pass the end.
    standin::Leagues::Of(standIn).AddScore(sara.User().ID, LeagueId, 1000);
    engine.Advance(60s);
    const auto over = Board();
    ASSERT_EQ(over->MyRank, 1);
    // Row 0 is the player's own, since the rank was just found to be 1.
    EXPECT_TRUE(over->LeaderboardPlayersInfos.At(0)->CanClaimReward);
    EXPECT_EQ(Listed().size(), 1);
    const int coins = Coins();
    EXPECT_TRUE(Claim());
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_FALSE(Board()->LeaderboardPlayersInfos.At(0)->CanClaimReward);
    // Its results stay listed for a day.
    EXPECT_EQ(Listed().size(), 1);
    engine.Advance(std::chrono::hours(25));
    EXPECT_TRUE(Listed().empty());
}

TEST_F(LeagueGames, ACashLeagueScoresOnlyTheGamesPlayedOnceItHasOpened)
{
    // Uses the ID of the league that the constructor added. The first win ends after 5 s, before
    // the opening at 10 s, and does not score. Ten seconds more bring the time to 15 s, so the
    // second win counts.
    standin::Leagues::Of(standIn).Add(LeagueInfo{
        .ID = LeagueId, .RemainingTime = 60, .GameID = 2, .HasCashPrize = true, .RemainingTimeToActive = 10});
    Win(MatchMakingSource::League);
    EXPECT_EQ(Board()->MyScore, -1);
    engine.Advance(10s);
    Win(MatchMakingSource::League);
    EXPECT_EQ(Board()->MyScore, standin::Leagues::PointsPerWin);
}

TEST_F(LeagueGames, AnUnpaidPrizeKeepsItsLeagueListedAndAPlaceOutsideTheRewardsPaysNothing)
{
    auto& leagues = standin::Leagues::Of(standIn);
    leagues.AddScore(sara.User().ID, LeagueId, 1000);
    // Well over the day after which a paid league leaves the list. Here nothing was claimed, so
    // the league must still be there.
    engine.Advance(std::chrono::hours(30));
    EXPECT_EQ(Listed().size(), 1);

    // Third of a league that pays two places.
    standin::ScriptedClient omid{standIn, "second-device"};
    leagues.AddScore(sara.User().ID, LeagueId, 1000);
    // With at least 1000 points for the first client, 900 and 800 put the other two in second and
    // third place.
    leagues.AddScore(omid.User().ID, LeagueId, 900);
    standin::ScriptedClient third{standIn, "third-device"};
    leagues.AddScore(third.User().ID, LeagueId, 800);
    EXPECT_EQ(third.Ask<GetLeagueLeaderboardRes>(GetLeagueLeaderboardReq{.LeagueID = LeagueId})->MyRank, 3);
    EXPECT_FALSE(third.Ask<ClaimLeagueRewardRes>(ClaimLeagueRewardReq{.LeagueID = LeagueId})->Result);
    // The same ended league is still listed for the first client, who has a prize waiting, but not
    // for one who has none.
    EXPECT_TRUE(third.Ask<GetPlayerRankInEventsRes>(GetPlayerRankInEventsReq{})->Leagues.empty());
}

} // namespace
