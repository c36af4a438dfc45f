#include "HostTest.h"
#include "lobby/game/GameRewards.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/ShopConfiguration.h"
#include "platform/Preferences.h"
#include "shell/rate/Window_Rate.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;
using testing::ElementsAre;

namespace {

struct GameEnd : HostTest {
    static platform::Preferences& Preferences() { return *platform::Preferences::Instance; }

    void WinAGame()
    {
        StartPlaying();
        WinAgainstBot();
    }
};

TEST_F(GameEnd, AWinIsPaidWithTheVipBonusAndReported)
{
    Player().Resource.Edit().VIPAccountDuration = 86'400;
    // Needed before the game starts: it notes the music's volume in the lobby, which
    // ExpectBackInLobby() waits to hear again.
    EnterLobby();
    StartPlaying();
    engine.Advance(40s);
    PageSends({"EndGameWithBot?Result=0", "GameFinished?Prize=3"});
    app.PressBack();
    EXPECT_FALSE(IsOpen(WindowType::InGameResignConfirm));

    PageSends({"GameClosed?Reason=1&Score=7"});

    EXPECT_TRUE(ShowsToast("Game_Win_Message"));
    // With a fee of 100 and a prize of 180, the VIP tenth adds 18: 1000 - 100 + 198 = 1098.
    EXPECT_EQ(Coins(), StartingCoins - Fee + Prize + Prize / 10);
    EXPECT_EQ(NetworkManager::ActiveUser->UserGameFinishedCount.Value(GameId), 1);
    EXPECT_THAT(app.Analytics().events.filter("NoughtsAndCrosses"),
                ElementsAre("GameLoaded:Normal:NoughtsAndCrosses:1", "HtmlLoadingTime:NoughtsAndCrosses:1",
                            "MatchFound:Normal:NoughtsAndCrosses:1", "GameStarted:Normal:NoughtsAndCrosses:1",
                            "GameReallyStarted:Normal:NoughtsAndCrosses:1",
                            // The game has two cosmetic collections, and a new player has chosen from neither.
                            "GameBehavior:NoughtsAndCrosses:1:Cosmetic:Marks:NotFound",
                            "GameBehavior:NoughtsAndCrosses:1:Cosmetic:Boards:NotFound",
                            "GameFinished:Normal:NoughtsAndCrosses:1:1", "GameBehavior:NoughtsAndCrosses:1:VsBot:Win",
                            "GameBehavior:NoughtsAndCrosses:1:VsBot:TotalLenght"));
    EXPECT_EQ(app.Analytics().values["GameBehavior:NoughtsAndCrosses:1:VsBot:Win"], 7);
    EXPECT_NEAR(app.Analytics().values["GameBehavior:NoughtsAndCrosses:1:VsBot:TotalLenght"], 40, 0.1);
    // Each coin moved is booked once, with what the hub charged and paid.
    EXPECT_EQ(app.Analytics().flows.count("-100 Coin Game/NoughtsAndCrosses_1"), 1);
    EXPECT_EQ(app.Analytics().flows.count("+198 Coin Game/NoughtsAndCrosses_1"), 1);

    ExpectBackInLobby();
    engine.Advance(3s);
    EXPECT_EQ(Sent<GetUserResourceReq>(), 1);
    EXPECT_FALSE(engine.Logged("COIN IS NOT SYNC!"));
}

TEST_F(GameEnd, AFreeRoomBooksNoFee)
{
    RoomType().Normal.Edit().EnteranceFee.Edit().Coin = 0;
    EnterLobby();
    WinAGame();

    EXPECT_EQ(Coins(), StartingCoins + Prize);
    // The filter leaves out the sign, so a fee booked as zero coins would show up here too.
    EXPECT_THAT(app.Analytics().flows.filter("Coin Game/NoughtsAndCrosses_1"),
                ElementsAre("+180 Coin Game/NoughtsAndCrosses_1"));
}

TEST_F(GameEnd, EachReasonHasItsOwnSequel)
{
    const struct {
        int reason;
        QString toast;
        int rewardRequests;
        int resyncs;
    } closes[] = {
        {1, "Game_Lose_Message", 1, 0}, {2, "", 0, 0}, {3, "", 0, 1},
        {4, "Not_enough_match", 0, 1},  {5, "", 0, 0}, {6, "Error", 0, 1},
    };
    EnterLobby();
    for (const auto& close : closes) {
        SCOPED_TRACE(close.reason);
        StartPlaying();
        PageSends({"GameFinished?Prize=0", "OptionsClicked"});
        // Drops what was sent while the game was starting and finishing, so the counts below
        // belong to the close alone.
        hub.ForgetReceived();

        PageSends({"GameClosed?Reason=" + QString::number(close.reason)});

        EXPECT_TRUE(ShowsToast(close.toast));
        EXPECT_EQ(Sent<GameEndedReq>(), close.rewardRequests);
        EXPECT_EQ(Sent<GetUserResourceReq>(), close.resyncs);
        // Nothing in this loop clears the preference, so the row for reason 1 stands first, to be
        // checked before a later row can set it.
        EXPECT_EQ(Preferences().GetInt("PlayedNoughtsAndCrosses"), close.reason >= 2);
        ExpectBackInLobby();
        // The wallet request after a paid game comes some seconds later, which is why the first
        // row counts none. It is let through here, and the next round forgets it.
        engine.Advance(6s);
    }
    // Six games were closed, but only the one closed with reason 1 counts as finished.
    EXPECT_EQ(Preferences().GetInt("FinishedGames"), 1);
}

TEST_F(GameEnd, AGameThatNeverFinishedTakesNothingFromTheOneBefore)
{
    WinAGame();
    AskForMatch();
    Page().LoadGame();
    MakeMatch();
    engine.Advance(PauseAfterMatch);

    // No GameFinished comes before the close, so anything still kept from the game won before
    // would show in the toast or the reports.
    PageSends({"EndGameWithBot?Result=2", "GameClosed?Reason=1"});

    EXPECT_TRUE(ShowsToast("Game_Lose_Message"));
    EXPECT_EQ(hub.Received<GameEndedReq>().back().RoomID, Room().Id());
    const EndGameWithBotReq report = hub.Received<EndGameWithBotReq>().back();
    EXPECT_FALSE(report.IsGameFinished);
    // Result 2 names both players as winners, the player first.
    EXPECT_THAT(report.WinnersID, ElementsAre(Player().ID, Room().RivalsOf(Player().ID).at(0)));
}

TEST_F(GameEnd, AGameThatEndsWhileTheHubIsAwayIsPaidAfterTheReconnect)
{
    EnterLobby();
    StartPlaying();
    // Refusing comes before dropping, or the app could reconnect at once and the game would not
    // end offline.
    hub.RefuseConnections();
    hub.DropConnections();
    engine.Advance(2s);

    WinAgainstBot();
    engine.Advance(5s);
    EXPECT_EQ(Coins(), StartingCoins - Fee);
    EXPECT_TRUE(app.Shows("UI_LoadingPanel"));

    hub.AcceptConnections();
    ASSERT_TRUE(engine.AdvanceUntil(NetworkManager::IsConnected));
    engine.Advance(4s);

    // The claim made while offline must be neither lost nor sent twice.
    EXPECT_EQ(Sent<GameEndedReq>(), 1);
    EXPECT_EQ(Coins(), StartingCoins - Fee + Prize);
    EXPECT_FALSE(engine.Logged("COIN IS NOT SYNC!"));
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    ExpectBackInLobby();
}

TEST_F(GameEnd, AnErrorPaysNothingAndTheResyncTakesOnlyARealWallet)
{
    hub.AnswerNull<GameEndedReq>();
    WinAGame();
    engine.Advance(4s);
    EXPECT_EQ(Coins(), StartingCoins - Fee);
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    hub.Restore<GameEndedReq>();

    // An answer without a wallet in it must leave the balance alone, not set it to zero.
    hub.Answer<GetUserResourceReq>(GetUserResourceRes{});
    WinAGame();
    engine.Advance(4s);
    // The first game cost 100 and paid nothing, the second cost 100 and paid 180: 1000 - 200 + 180
    // = 980.
    EXPECT_EQ(Coins(), StartingCoins - 2 * Fee + Prize);
    hub.Restore<GetUserResourceReq>();

    WinAGame();
    // Changed at the hub only, after the prize was paid, so the app can learn of 77 from the
    // resync alone.
    Player().Resource.Edit().Coin = 77;
    Player().Resource.Edit().Ticket = 3;
    engine.Advance(8s);
    EXPECT_EQ(Coins(), 77);
    EXPECT_EQ(ResourceManager::instance->GetTickets(), 3);
    EXPECT_TRUE(app.Texts("HeaderPanel").contains("۷۷"));
}

TEST_F(GameEnd, TheLobbyRefreshesItsRanksAndCelebratesAMarathonWin)
{
    struct Events : QObject, lobby::EventScreens {
        void ShowMarathonWin() override { ++wins; }
        int wins = 0;
    } events;
    StartPlaying();
    lobby::eventScreens.Connect(&events);
    Room().SeatOf(Player().ID)->source = MatchMakingSource::Marathon;
    // Requests sent on the way into the game are left out, so the one counted below was caused by
    // its end.
    hub.ForgetReceived();

    WinAgainstBot();

    EXPECT_EQ(events.wins, 1);
    EXPECT_EQ(Sent<GetPlayerRankInEventsReq>(), 1);
}

TEST_F(GameEnd, EverySoManyGamesShowAnInterstitialUnlessThePlayerIsVip)
{
    standIn.configs.Ad.Edit().GameCountForInterstitialAd = 2;
    std::vector<bool> shown;
    for (int game = 1; game <= 4; ++game) {
        WinAGame();
        // Set after the win but before the wait in which the advert would appear. The second game
        // is due for one and is spared as VIP; the third shows that it is not made up for, and the
        // fourth is due again.
        NetworkManager::ActiveUser.Edit().Resource.Edit().VIPAccountDuration = game == 2 ? 60 : 0;
        engine.Advance(3.1s);
        shown.push_back(app.Shows("SampleAdvert"));
    }
    EXPECT_THAT(shown, ElementsAre(false, false, false, true));
}

TEST_F(GameEnd, EveryTenthGameAsksForARatingOnceTheLevelCheckLetsIt)
{
    struct LevelCheck : QObject, lobby::LevelCheck {
        bool CheckIfLevelUpedAfterGame(MatchMakingSource, Seconds) override { return takesOver; }
        bool takesOver = false;
    } levelCheck;
    // The game played adds one to the count before it: the 10th asks, the 15th is not a tenth
    // game, the 20th gives way to the level check, and the 30th finds the player has already
    // rated.
    const struct {
        int finishedBefore;
        bool rated;
        bool takesOver;
        bool asks;
    } games[]
        = {{9, false, false, true}, {14, false, false, false}, {19, false, true, false}, {29, true, false, false}};

    EnterMainScene();
    lobby::levelCheck.Connect(&levelCheck);
    for (const auto& game : games) {
        Preferences().SetInt(GameRewards::FinishedGamesKey, game.finishedBefore);
        Preferences().SetInt(Window_Rate::RatedKey, game.rated);
        levelCheck.takesOver = game.takesOver;
        WinAGame();
        engine.Advance(2.1s);

        EXPECT_EQ(IsOpen(WindowType::Rate), game.asks) << game.finishedBefore;
        // Closed after each row, or a window left open by the first would be taken for an answer
        // to the next.
        UI_Manager::Instance->CloseWindow(WindowType::Rate);
    }
}

} // namespace
