/*
 * Takes a match from the request in the lobby through the pause and the play to the return to the
 * lobby, checking coins, toasts, analytics, chat records and the calls made to the page. The usual
 * order is AskForMatch, Page().LoadGame, MakeMatch, then PauseAfterMatch on the engine's clock;
 * the tests leave out or disturb one of these steps to see what the app does. Time is stepped by
 * hand, so checks just before and just after a limit pin down the moment of a change. Other tests
 * call GameController directly, to start games that no match was made for.
 */
#include "HostTest.h"
#include "appdriver/ProbeWindow.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutuorialPhaseBase.h"
#include "shell/footer/ShopTabs.h"

using namespace nimbo;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Match : HostTest {
    void SetUp() override { EnterLobby(); }
};

TEST_F(Match, ChargesTheFeeAndStartsTheLoadedPageAfterThePause)
{
    AskForMatch();
    // The page is ready before the match is made, so what follows waits for the pause alone and
    // not for loading.
    Page().LoadGame();
    EXPECT_EQ(Page().url, RoomType().URL);
    EXPECT_TRUE(app.Shows("MatchmakingPanel"));
    EXPECT_EQ(Coins(), StartingCoins);

    MakeMatch();
    EXPECT_EQ(Coins(), StartingCoins - Fee);
    // A tenth of a second short of the pause, nothing may be shown and no script may have run; the
    // step of 0.1s below completes the pause.
    engine.Advance(PauseAfterMatch - 0.1s);
    EXPECT_FALSE(Page().shown || app.Shows("topPanel"));
    EXPECT_THAT(Page().scripts, IsEmpty());

    engine.Advance(0.1s);
    EXPECT_TRUE(Page().shown && Page().hasFrame && app.Shows("topPanel"));
    EXPECT_FALSE(app.Shows("MatchmakingPanel") || app.Shows("loadingPanel"));
    PageSends({"GameLoaded"});
    // The count covers the whole test, so a start at the end of the pause and another on the
    // GameLoaded message would read 2.
    EXPECT_EQ(CallsOf("StartGame"), 1);
}

TEST_F(Match, ASlowPageIsCoveredUntilItLoadsAndThenStartedOnce)
{
    AskForMatch();
    MakeMatch();
    // LoadGame was not called, so the pause ends with the page still loading and the loading panel
    // has to cover it.
    engine.Advance(PauseAfterMatch + 10s);
    EXPECT_TRUE(app.Shows("loadingPanel"));
    app.PressBack();
    EXPECT_FALSE(IsOpen(WindowType::InGameResignConfirm));

    PageSends({"GameLoaded"});
    // A loading timer still running after the page has reported would show up in this time as a
    // second load.
    engine.Advance(90s);

    EXPECT_FALSE(app.Shows("loadingPanel"));
    EXPECT_EQ(app.Browser().loads.size(), 1);
    EXPECT_EQ(CallsOf("StartGame"), 1);
    EXPECT_THAT(app.Analytics().events, Contains("HtmlLoadingTime:NoughtsAndCrosses:14"));
}

TEST_F(Match, ADeadPageIsReloadedAndThenClosed)
{
    const Seconds timeout(standIn.configs.GameLoadingTimeout);
    AskForMatch();
    MakeMatch();
    // The loading limit runs from the end of the pause. Counted from the request, the first reload
    // would come early by the length of the pause.
    engine.Advance(PauseAfterMatch);

    // One pass for the first load and one for each retry, so the pass number equals the loads made
    // so far. The two retry events expected below go with a retry count of 2, hence three passes.
    for (int loads = 1; loads <= 1 + standIn.configs.GameLoadingRetryCount; ++loads) {
        engine.Advance(timeout - 1s);
        EXPECT_EQ(app.Browser().loads.size(), loads);
        EXPECT_TRUE(IsGameOpen());
        // This second completes the timeout: it brings the next reload or, in the last pass, the
        // toast and the closing.
        engine.Advance(1s);
    }

    EXPECT_TRUE(ShowsToast("Loading_Game_Error"));
    EXPECT_THAT(app.Analytics().events.filter("HtmlLoading"),
                ElementsAre("HtmlLoadingRetry:NoughtsAndCrosses", "HtmlLoadingRetry:NoughtsAndCrosses",
                            "HtmlLoadingFailed:NoughtsAndCrosses"));
    // No channel was given to AskForMatch, which the removal records as -1; the endings in the
    // next test are asked for from channel 7.
    EXPECT_EQ(chat.removals.last(), "-1 untold 7");
    ExpectBackInLobby();
}

TEST_F(Match, OneThatIsNotMadeCostsNothingAndLeavesTheLobbyWorking)
{
    // Calling fail only builds the ending. Room() is looked up when the ending runs, so it names
    // the room of that pass and not one from when the table was filled.
    const auto fail
        = [this](MatchmakingErrorReason reason) { return [this, reason] { standIn.rooms.Fail(Room(), reason); }; };
    // With the room forgotten no answer comes, and the app has to give up by itself. The ASSERT
    // leaves only this lambda, so the checks after it in the loop still run.
    const auto timeOut = [this] {
        standIn.rooms.Forget(Room());
        ASSERT_TRUE(engine.AdvanceUntil([this] { return !IsGameOpen(); }));
    };
    // Each row ends the same waiting match in another way. The reason made from the bare number 9
    // must lead to the same removal and the same single resync as the named reasons.
    const struct {
        const char* name;
        std::function<void()> end;
        QString toast;
        QString removal;
        // How many GetUserResourceReq the ending may send: none after a cancel or a dropped
        // connection, one after a time-out or a failure reported for the room.
        int resyncs;
    } endings[] = {
        {"cancel", [this] { app.Tap("cancelButton"); }, "", "7 untold 4", 0},
        {"time-out", timeOut, "Not_enough_match", "7 told 4", 1},
        {"unknown", fail(MatchmakingErrorReason::Unknown), "MatchmakingErrorReason.Unknown", "7 untold 0", 1},
        {"alone", fail(MatchmakingErrorReason::OtherPlayersDidNotJoin), "MatchmakingErrorReason.OtherPlayersDidNotJoin",
         "7 untold 0", 1},
        {"called off", fail(MatchmakingErrorReason::CanceledByOwner), "MatchmakingErrorReason.CanceledByOwner",
         "7 untold 0", 1},
        {"a newer reason", fail(MatchmakingErrorReason{9}), "", "7 untold 0", 1},
        {"drop", [this] { hub.DropConnections(); }, "General_Net_Error", "7 untold 4", 0},
    };

    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        AskForMatch({.channelIdThatGameStartedFrom = 7});
        Page().LoadGame();
        engine.Advance(1s);
        // Requests and removals from asking for the match, and from earlier rows, are dropped
        // here, so that the checks below count what this ending alone causes.
        hub.ForgetReceived();
        chat.removals.clear();

        ending.end();
        engine.Settle();

        EXPECT_TRUE(ShowsToast(ending.toast));
        EXPECT_THAT(chat.removals, ElementsAre(ending.removal));
        EXPECT_EQ(Sent<GetUserResourceReq>(), ending.resyncs);
        ExpectBackInLobby();
        // The extra seconds let late effects arrive before both balances are compared: the app's
        // own and the one in the hub's record of the player.
        engine.Advance(6s);
        EXPECT_EQ(Coins(), StartingCoins);
        EXPECT_EQ(Player().Resource->Coin, StartingCoins);
    }

    TapPaidRoomType();
    Page().LoadGame(); // the preload
    // The game opens some time after the tap. The second LoadGame has to wait for that, as it is
    // meant for the game's page and not for the preload.
    ASSERT_TRUE(engine.AdvanceUntil([this] { return IsGameOpen(); }));
    Page().LoadGame();
    MakeMatch();
    engine.Advance(PauseAfterMatch);
    WinAgainstBot();
    // Had any of the failed matches kept its fee, the sum would be short by that fee.
    EXPECT_EQ(Coins(), StartingCoins - Fee + Prize);
}

TEST_F(Match, AGameOfAnUnknownPlatformIsNotOpened)
{
    auto game = GameController::GetGameDataByGameId(GameId);
    // A value made by a cast, for which the app has no way to host a game.
    game.Edit().Platform = Platforms{7};

    GameController::RunNewGame({.gameConfig = game,
                                .roomInfo = GameRoomInfo{.RoomID = 5, .Capacity = 2, .GameID = GameId},
                                .MatchmakingRemainTime = 20});

    EXPECT_TRUE(ShowsToast("Loading_Game_Error"));
    ExpectBackInLobby();
}

TEST_F(Match, AnUpdateForAnotherRoomOrARepeatChangesNothing)
{
    AskForMatch();
    // Only the room number is wrong; the start flag and the cost are those of a real update, so
    // nothing else can make the app ignore it.
    FindMatchUpdate update{.RoomID = Room().Id() + 1, .IsGameStarted = true, .Cost = Room().terms.Cost};
    hub.Push(update);
    engine.Settle();
    EXPECT_TRUE(app.Shows("cancelButton"));
    EXPECT_FALSE(app.Audio().heard.contains("find-match"));
    EXPECT_EQ(Coins(), StartingCoins);

    MakeMatch();
    // Now the update names the right room but arrives after the match was made. Charging for it
    // again would leave StartingCoins - 2 * Fee.
    update.RoomID = Room().Id();
    hub.Push(update);
    engine.Settle();
    EXPECT_EQ(Coins(), StartingCoins - Fee);
}

TEST_F(Match, AGameThatClosesDuringThePauseLeavesTheNextAlone)
{
    AskForMatch();
    Page().LoadGame();
    MakeMatch();
    // The match is made but its pause has not passed, so the first game closes with its start
    // still pending.
    PageSends({"GameClosed?Reason=5"});

    AskForMatch();
    Page().LoadGame();
    // This runs past the end of the first game's pause. If its pending start outlived it, the
    // second game would be shown and started, though no match was made for it.
    engine.Advance(PauseAfterMatch + 1s);

    EXPECT_TRUE(app.Shows("MatchmakingPanel"));
    EXPECT_FALSE(Page().shown);
    EXPECT_THAT(Page().scripts, IsEmpty());
}

TEST_F(Match, AGameFromAChatGoesOnWithThatChatAndWithdrawsItsInvitation)
{
    StartPlaying({.channelIdThatGameStartedFrom = 7,
                  .gameMode = GameMode::Friendly,
                  .forceUseChannelIdThatGameStartedFrom = true});
    EXPECT_EQ(chat.panels.at(0).continuedChannelId, 7);
    // A friendly game from a chat reports no MatchFound event.
    EXPECT_THAT(app.Analytics().events.filter("MatchFound"), IsEmpty());

    UI_InGamePanel::Instance->CloseGameIfNeeded(55, 8);
    EXPECT_FALSE(Stage::Instance->ItemOf(Layer::TabWindows).isVisible());
    PageSends({"GameClosed?Reason=5"});
    // The page has already closed the game, yet room 56 must still be remembered in closedRoomIDs,
    // and the 9 must lead to a removal of its own.
    UI_InGamePanel::Instance->CloseGameIfNeeded(56, 9);

    EXPECT_THAT(chat.removals, ElementsAre("7 told 8", "7 untold 0", "9 untold 0"));
    EXPECT_THAT(UI_InGamePanel::Instance->closedRoomIDs, ElementsAre(55, 56));

    AskForMatch({.channelIdThatGameStartedFrom = 7});
    // The same channel without the friendly mode and the forcing flag is not continued; the panel
    // goes by the room instead.
    EXPECT_EQ(chat.panels.at(1).continuedChannelId, std::nullopt);
    EXPECT_EQ(chat.panels.at(1).roomId, Room().Id());
}

TEST_F(Match, TheFirstRunTutorialPlaysWithoutTheHub)
{
    // Stands in for the tutorial's phase: it keeps the results it is told and sends no request at
    // its end.
    struct Phase : TutuorialPhaseBase {
        TutorialPhase GetTutorialPhase() const override { return TutorialPhase::QuickMatch; }
        void SendTutorialEndPhaseRequest() override {}
        void EndGame(GameResult result) override { results.push_back(result); }
        std::vector<GameResult> results;
    };
    Phase& tutorial = *TutorialManager::instance->AddPhase<Phase>();
    tutorial.GameItemClicked();

    GameController::RunNewGame({.gameConfig = GameController::GetGameDataByGameId(GameId),
                                .roomInfo = GameRoomInfo{.RoomID = 999999, .Capacity = 2, .GameID = GameId},
                                .disableGameView = false,
                                .MatchmakingRemainTime = 20});
    // No match is made and no pause is stepped through; settling alone has to bring the game as
    // far as its page.
    engine.Settle();
    PageSends({"GameLoaded"});
    EXPECT_TRUE(Page().shown);
    EXPECT_FALSE(app.Shows("MatchmakingPanel"));
    EXPECT_THAT(chat.panels, IsEmpty());
    // Only the parts that matter to the tutorial are checked: the room number, the capacity, the
    // bot's name and the last argument, which is 1 here and 0 in an ordinary game.
    EXPECT_THAT(Page().scripts.value(0).toStdString(),
                testing::AllOf(HasSubstr(R"("StartGame",[1,0,)"), HasSubstr(",999999,"),
                               HasSubstr(R"('{"Capacity":2,)"), HasSubstr(R"("BotName":"Pimora")"),
                               testing::EndsWith(",1]);")));

    WinAgainstBot();
    EXPECT_THAT(tutorial.results, ElementsAre(GameResult::Win));
    // Counts cannot be negative, so a sum of 0 means that neither request was sent.
    EXPECT_EQ(Sent<EndGameWithBotReq>() + Sent<GameEndedReq>(), 0);
    EXPECT_EQ(app.Analytics().events.last(), "Tutorial:GameClosed:1");
    ExpectBackInLobby();
}

TEST_F(Match, APlayerWhoCannotPayIsLedToTheShop)
{
    // The limits of the check: no fee passes, a fee of exactly the balance passes, one coin more
    // does not, and a lack of tickets leads to a tab of its own.
    const struct {
        CostInfo cost;
        std::optional<ShopTabs> tab;
    } fees[] = {
        {{}, std::nullopt},
        {{{.Coin = StartingCoins}}, std::nullopt},
        {{{.Coin = StartingCoins + 1}}, ShopTabs::COIN},
        {{{.Ticket = 11}}, ShopTabs::TICKET},
    };
    for (const auto& fee : fees) {
        // Asked for anew in each pass, because openings[0] has to be the opening of this fee: one
        // left from the coin row would hide the ticket tab.
        ProbeWindow& shop = ProbeWindow::For(WindowType::Shop);
        bool entered = false;
        GameController::StartGameByCheckingEntranceFee(fee.cost, [&] { entered = true; });

        EXPECT_EQ(entered, !fee.tab);
        // The toast is the same for tickets as for coins; only the tab differs.
        EXPECT_EQ(ShowsToast("Not_Enough_Coin"), fee.tab.has_value());
        EXPECT_EQ(shop.openings.empty() ? std::nullopt : shop.openings[0].Find<ShopTabs>(0), fee.tab);
    }
    // The check lets the player in or not, but takes no fee itself.
    EXPECT_EQ(Coins(), StartingCoins);
}

} // namespace
