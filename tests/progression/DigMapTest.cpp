#include "DigFixture.h"
#include "messages/hub/ShopConfiguration.h"
#include "standin/families/FreeCoins.h"

using namespace nimbo;

namespace {

using DigMap = DigTest;

TEST_F(DigMap, TheCardOpensTheEventWithItsMapAndCounts)
{
    // Dug records the two spots and the one piece but takes no shovels, so the counts below are 1
    // of 3 pieces and still 5 shovels.
    Dug({Coins40, DragonPiece});
    EnterMainScene();
    EXPECT_EQ(app.TextOf("zurEventItemInMenu/itemValueText"), Texts::Number(5));
    // Entering the main scene may have sent requests of its own; from here the count of
    // GetZurEventReq covers the opening alone.
    hub.ForgetReceived();

    OpenEvent();
    EXPECT_TRUE(IsOpen(WindowType::ZurEventMain));
    ASSERT_EQ(hub.Received<GetZurEventReq>().size(), 1u);
    EXPECT_EQ(hub.Received<GetZurEventReq>()[0].EventID, DigMaps().event.ID);
    EXPECT_EQ(app.TextOf("dnaText"), Counts(3, 1));
    EXPECT_EQ(app.TextOf("shovelText"), Texts::Number(5));
    // The first map has twelve spots at places 0 to 11, so spot11 is the last one shown and spot12
    // is absent.
    EXPECT_EQ(std::ranges::count_if(Window().Map().SpotItems(), &ZurSpotItem::Present), 12);
    EXPECT_TRUE(app.Shows("Window_ZurEvent/spot11"));
    EXPECT_FALSE(app.Shows("Window_ZurEvent/spot12"));
    EXPECT_FALSE(Spot(Coins40).DigEnabled());
    EXPECT_EQ(Spot(Coins40).ShownReward(), ZurSpotItem::Reward::Coin);
    EXPECT_EQ(Spot(DragonPiece).ShownReward(), ZurSpotItem::Reward::Piece);
    EXPECT_TRUE(Spot(Nothing).DigEnabled());

    // Each showing asks again.
    app.PressBack();
    // The closing needs its time before the card beneath can be tapped again.
    Settle();
    OpenEvent();
    EXPECT_EQ(hub.Received<GetZurEventReq>().size(), 2u);
}

TEST_F(DigMap, ASwitchOfLanguageRewritesTheCounts)
{
    Dug({Coins40, DragonPiece});
    EnterMainScene();
    OpenEvent();
    // The texts are written out here instead of taken from Counts, so the order itself is checked:
    // found before total in English, total before found in Persian.
    for (const auto& [language, counts] : {std::pair(LocalizationManager::English, QString("1 / 3")),
                                           std::pair(LocalizationManager::Persian, QString("۳ / ۱"))}) {
        LocalizationManager::ChangeLanguage(language);
        engine.Advance(0.5s);
        EXPECT_EQ(app.TextOf("dnaText"), counts) << language;
        EXPECT_EQ(app.TextOf("shovelText"), Texts::Number(5)) << language;
    }
}

TEST_F(DigMap, ACoinSpotTakesAShovelAtTheReplyAndPaysAtTheRevealWhileEverythingElseWaits)
{
    OpenEvent();
    const int coins = ClientCoins();
    Dig(Coins40);
    // This brings the reply but stops short of DigTime, so the shovel is already gone (5 - 1 = 4)
    // while the coins are still to come.
    engine.Settle();
    const auto digs = hub.Received<DiggSpotReq>();
    ASSERT_EQ(digs.size(), 1u);
    EXPECT_EQ(digs[0].EventID, DigMaps().event.ID);
    EXPECT_EQ(digs[0].MapID, 1);
    EXPECT_EQ(digs[0].SpotID, SpotId(Coins40));
    EXPECT_EQ(ClientShovels(), 4);
    EXPECT_TRUE(Window().Map().IsDigging());
    EXPECT_TRUE(Spot(Coins40).Digging());

    // While the dig is shown nothing else answers.
    Dig(Nothing);
    // The dig in progress has to hold back another dig, the collectibles, the advert and the back
    // button alike; the checks below look for the trace each would leave.
    app.Tap("collectiblesBtn");
    app.Tap("videoBtn");
    app.PressBack();
    engine.Settle();
    EXPECT_EQ(hub.Received<DiggSpotReq>().size(), 1u);
    EXPECT_TRUE(hub.Received<AdWatchedReq>().empty());
    EXPECT_FALSE(IsOpen(WindowType::ZurCollectibles));
    EXPECT_TRUE(IsOpen(WindowType::ZurEventMain));
    EXPECT_EQ(ClientCoins(), coins);

    // The reveal pays the 40 coins and frees the map in the same step, although the spot's own
    // Digging is checked as over two seconds later.
    Settle(ZurSpotItem::DigTime);
    EXPECT_EQ(Spot(Coins40).ShownReward(), ZurSpotItem::Reward::Coin);
    EXPECT_EQ(app.TextOf("Window_ZurEvent/spot0/amountText"), "+" + Texts::Number(40));
    EXPECT_EQ(ClientCoins(), coins + 40);
    EXPECT_FALSE(Window().Map().IsDigging());
    EXPECT_TRUE(app.Analytics().flows.contains("+40 Coin League/Reward"));
    ExpectWalletsAgree();
    Settle(2s);
    EXPECT_FALSE(Spot(Coins40).Digging());
}

TEST_F(DigMap, WonShovelsGoOnTopOfTheCountLoweredAtTheReplyAndFlyToTheCounter)
{
    // Three shovels under the spot, and a reply that says something else.
    DigMaps().maps.Edit()[0].Edit().Spots.Edit()[OneShovel].Edit().RewardValue = 3;
    // The prize has to be changed before this, because opening is what fetches the map.
    OpenEvent();
    // The count of 99 must not reach the wallet: the client takes one shovel itself, 5 - 1 = 4,
    // and adds the three won at the reveal, 4 + 3 = 7. Taking over the replied count would show as
    // 99 or 102.
    hub.Answer<DiggSpotReq>(DiggSpotRes{.Result = true, .UserShovels = 99});
    Dig(OneShovel);
    engine.Settle();
    EXPECT_EQ(ClientShovels(), 4);
    Settle(ZurSpotItem::DigTime);
    EXPECT_EQ(ClientShovels(), 7);
    EXPECT_EQ(app.TextOf("shovelText"), Texts::Number(7));
    // The wallet and the counter already stand at 7 while the prize is still flying, so the flight
    // is for show and its end changes no count.
    EXPECT_EQ(Window().Map().Flights().size(), 1);
    EXPECT_TRUE(app.Shows("prizeFlight"));
    Settle(6s);
    EXPECT_TRUE(Window().Map().Flights().empty());
}

TEST_F(DigMap, AnEmptySpotTakesTheRepliedCount)
{
    // With no prize to add, the replied count is the whole result: 5 - 1 = 4 on both sides.
    OpenEvent();
    DigAndReveal(Nothing);
    EXPECT_EQ(Spot(Nothing).ShownReward(), ZurSpotItem::Reward::Empty);
    EXPECT_FALSE(Window().Map().IsDigging());
    ExpectWalletsAgree();
    EXPECT_EQ(ClientShovels(), 4);
}

// The server pays at the reply: a map closed before the reply or the reveal books the prize all the same, and one
// closed after it books nothing more.
TEST_F(DigMap, APrizeIsBookedOnceWhetherTheMapStaysOrClosesBeforeTheReveal)
{
    // These places complete the fixture's named ones, following the order of the first map given
    // there.
    constexpr int OtherCoins = 4;
    constexpr int OtherNothing = 8;
    constexpr int ThirdCoins = 6;
    constexpr int FourthCoins = 10;
    constexpr int LastNothing = 11;
    enum class Closes { BeforeTheReply, BeforeTheReveal, After };
    // The eleven digs use each place but LastDragonPiece. Two of the three pieces are found at
    // most, so the map does not end in the middle of the loop.
    const struct {
        int place;
        Closes closes;
    } digs[] = {
        {Coins40, Closes::BeforeTheReveal},
        {TwoShovels, Closes::BeforeTheReveal},
        {DragonPiece, Closes::BeforeTheReveal},
        {Nothing, Closes::BeforeTheReveal},
        {OtherCoins, Closes::After},
        {OneShovel, Closes::After},
        {UnicornPiece, Closes::After},
        {OtherNothing, Closes::After},
        {ThirdCoins, Closes::BeforeTheReply},
        {FourthCoins, Closes::BeforeTheReply},
        {LastNothing, Closes::BeforeTheReply},
    };
    // One shovel for each of the eleven digs, so the loop does not depend on the shovels it wins
    // along the way.
    Player().Resource.Edit().Shovel = int(std::size(digs));
    for (const auto& [place, closes] : digs) {
        SCOPED_TRACE(place);
        OpenEvent();
        // The app keeps running through the loop and its flows pile up, so each dig is measured
        // against the count before it.
        const auto coinFlows = app.Analytics().flows.filter("Coin League/Reward").size();
        const int coins = ClientCoins();
        // The reply is held back until the window has closed; the dig must be sent first, or there
        // would be nothing to book.
        if (closes == Closes::BeforeTheReply)
            hub.Hold<DiggSpotReq>();
        Dig(place);
        engine.Settle();
        if (closes == Closes::After)
            Settle(ZurSpotItem::DigTime);
        // Closed directly, because the back button does not answer while a dig is being shown.
        UI_Manager::Instance->CloseWindow(WindowType::ZurEventMain);
        if (closes == Closes::BeforeTheReply) {
            ASSERT_FALSE(IsOpen(WindowType::ZurEventMain));
            hub.Release<DiggSpotReq>();
        }
        // Long enough for a reveal and the pause after a piece to run out, so a second booking or
        // a reopening of the event would have happened by now.
        Settle(ZurSpotItem::DigTime + MapPanel::PauseAfterPiece);
        // A piece normally brings the event back after its pause; once the player has closed the
        // window, it has to stay closed.
        EXPECT_FALSE(IsOpen(WindowType::ZurEventMain));
        ExpectWalletsAgree();
        // Coins that rose must have left exactly one new flow, and a dig without coins none. For
        // place 0 that is 40 coins and one flow, for place 9 two shovels and no flow.
        EXPECT_EQ(app.Analytics().flows.filter("Coin League/Reward").size(),
                  coinFlows + (ClientCoins() > coins ? 1 : 0));
        BackToHome();
    }
}

TEST_F(DigMap, AMissingOrRefusedDigTakesNoShovelAndLeavesTheSpot)
{
    // The first pass loses the reply and the second gets a refusal. Neither uses up the spot or a
    // shovel, so both can start from Coins40 and a count of 5.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        OpenEvent();
        if (refused)
            hub.Answer<DiggSpotReq>(DiggSpotRes{.Result = false, .UserShovels = 0});
        else
            hub.AnswerNull<DiggSpotReq>();
        Dig(Coins40);
        Settle(3s);
        // The refusal carries a count of 0, which must be ignored along with the dig: the client
        // keeps its 5.
        EXPECT_EQ(ClientShovels(), 5);
        EXPECT_TRUE(Spot(Coins40).DigEnabled());
        EXPECT_FALSE(Window().Map().IsDigging());
        EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
        // Without this the scripted answer would still be in place for the next pass.
        hub.Restore<DiggSpotReq>();
        app.PressBack();
        Settle();
    }
    // Written by the pass whose reply was null; the log is read once, after both.
    EXPECT_TRUE(engine.Logged(">>>>>>>>>>>>>> DiggSpotRes NULL"));
}

TEST_F(DigMap, WithoutAShovelNothingIsSent)
{
    // Set before the main scene is entered, so the client signs in with no shovels and can turn
    // the dig down by itself, without asking the hub.
    Player().Resource.Edit().Shovel = 0;
    OpenEvent();
    Dig(Coins40);
    Settle();
    EXPECT_EQ(Toast(), Texts::Get("no_shovel"));
    EXPECT_TRUE(hub.Received<DiggSpotReq>().empty());
}

TEST_F(DigMap, APieceThatIsNotTheLastOpensTheEventAgainFromTheLobby)
{
    OpenEvent();
    hub.ForgetReceived();
    DigAndReveal(DragonPiece);
    EXPECT_EQ(app.TextOf("dnaText"), Counts(3, 1));
    // The map stays busy after the reveal of a piece, unlike after coins, until the pause is over
    // and the event is fetched anew.
    EXPECT_TRUE(Window().Map().IsDigging());
    EXPECT_EQ(hub.Received<GetZurEventReq>().size(), 0u);
    ExpectWalletsAgree();

    Settle(MapPanel::PauseAfterPiece);
    engine.Settle();
    EXPECT_TRUE(IsOpen(WindowType::ZurEventMain));
    // The window is open before and after, so the one new request is what shows that the event was
    // really opened again.
    EXPECT_EQ(hub.Received<GetZurEventReq>().size(), 1u);
    EXPECT_FALSE(Window().Map().IsDigging());
    EXPECT_EQ(Spot(DragonPiece).ShownReward(), ZurSpotItem::Reward::Piece);
}

// Going home first lets the map go back to work, so a lost answer to the new fetch leaves a window that still answers.
TEST_F(DigMap, APieceWhoseRefetchIsMissingLeavesTheMapUsable)
{
    OpenEvent();
    DigAndReveal(DragonPiece);
    // Set after the first opening, so that fetch succeeds and just the one that follows the piece
    // is lost.
    hub.AnswerNull<GetZurEventReq>();
    Settle(MapPanel::PauseAfterPiece);
    engine.Settle();
    EXPECT_TRUE(IsOpen(WindowType::ZurEventMain));
    EXPECT_FALSE(Window().Map().IsDigging());
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));

    hub.Restore<GetZurEventReq>();
    hub.ForgetReceived();
    Dig(Coins40);
    EXPECT_EQ(hub.Received<DiggSpotReq>().size(), 1u);
    // The dig has to run to its end first, as the back button is ignored while the map is digging.
    Settle(3s);
    app.PressBack();
    Settle();
    EXPECT_FALSE(IsOpen(WindowType::ZurEventMain));
}

TEST_F(DigMap, TheLastPieceEndsTheMapAndItsOKBringsTheNextMap)
{
    // Two of the three pieces are found beforehand, so the dig below brings the third and the
    // count to 3 of 3.
    Dug({DragonPiece, UnicornPiece});
    OpenEvent();
    DigAndReveal(LastDragonPiece);
    EXPECT_EQ(app.TextOf("dnaText"), Counts(3, 3));
    EXPECT_EQ(Window().Map().Flights().size(), 1);
    // The end is announced after the pause, which leaves time for the piece to be seen.
    EXPECT_EQ(Dialog(), "");

    Settle(MapPanel::PauseAfterPiece);
    EXPECT_EQ(Dialog(), Texts::Get("map_end"));
    hub.ForgetReceived();
    app.Tap("rightButton");
    Settle();
    EXPECT_EQ(hub.Received<GetZurEventReq>().size(), 1u);
    EXPECT_TRUE(IsOpen(WindowType::ZurEventMain));
    // The new map starts from its own numbers: 16 spots, and none of its 5 pieces found.
    EXPECT_EQ(Window().ThisEvent()->ZurMap->ID, 2);
    EXPECT_EQ(std::ranges::count_if(Window().Map().SpotItems(), &ZurSpotItem::Present), 16);
    EXPECT_EQ(app.TextOf("dnaText"), Counts(5, 0));
}

TEST_F(DigMap, AMapShownWithEveryPieceFoundEndsByItself)
{
    Dug({DragonPiece, UnicornPiece, LastDragonPiece});
    // The stand-in has moved on; a reply of the finished map is what an older server would still send.
    standin::DigMaps::Digger& digger = Digger();
    // Dug has filled in all three pieces; putting the index back makes the hub send that finished
    // map instead of the next.
    digger.MapIndex = 0;
    OpenEvent();
    EXPECT_EQ(app.TextOf("dnaText"), Counts(3, 3));
    // No spot is dug here: the full count in the reply is enough to start the same pause and the
    // same dialog.
    Settle(MapPanel::PauseAfterPiece);
    EXPECT_EQ(Dialog(), Texts::Get("map_end"));
}

TEST_F(DigMap, SpotsBeyondThePlacesOrWithoutAPrizeAreLeftOut)
{
    auto& spots = DigMaps().maps.Edit()[0].Edit().Spots.Edit();
    // No prize has this index, so the spot cannot be shown and must be dropped.
    spots[Nothing].Edit().RewardIndex = 99;
    while (spots.size() < MapPanel::SpotPlaces + 5)
        spots.push_back(Record<ZurMapSpot>(ZurMapSpot{.ID = int(1000 + spots.size()), .RewardIndex = 0}));
    OpenEvent();
    // The list holds five spots more than there are places. One is dropped for its prize, which
    // still leaves four too many, so the places are exactly filled.
    EXPECT_EQ(std::ranges::count_if(Window().Map().SpotItems(), &ZurSpotItem::Present), MapPanel::SpotPlaces);
    // A dropped spot leaves no gap. The ones after it move up, and place 1 shows the spot that
    // stands third in the hub's list.
    EXPECT_EQ(Spot(Nothing).Spot().ID, SpotId(DragonPiece));
    EXPECT_EQ(app.TextOf("dnaText"), Counts(3, 0));
}

TEST_F(DigMap, AMapMakesASpotForEachOfItsSpotsAndNoneForAnEmptyPlace)
{
    // The spots made under the map, shown or hidden.
    const auto spotsMade = [this] { return app.CountMade("Window_ZurEvent/map", "spot\\d+"); };
    auto& spots = DigMaps().maps.Edit()[0].Edit().Spots.Edit();
    // A copy, not a reference, so it keeps the twelve spots while the list itself grows.
    const auto twelve = spots;
    OpenEvent();
    EXPECT_EQ(spotsMade(), 12);

    // The next showing brings a map of more spots, whose last digs as any other, and then one of fewer again.
    while (spots.size() < 20)
        spots.push_back(Record<ZurMapSpot>(ZurMapSpot{.ID = int(1000 + spots.size()), .RewardIndex = 0}));
    app.PressBack();
    Settle();
    OpenEvent();
    EXPECT_EQ(spotsMade(), 20);
    Dig(19);
    engine.Settle();
    ASSERT_EQ(hub.Received<DiggSpotReq>().size(), 1u);
    // The added spots are numbered 1000 plus their place, so place 19 must send 1019.
    EXPECT_EQ(hub.Received<DiggSpotReq>()[0].SpotID, 1019);
    Settle(ZurSpotItem::DigTime);

    spots = twelve;
    BackToHome();
    OpenEvent();
    // Counted with the hidden ones, so the eight surplus spots must be gone and not merely out of
    // sight.
    EXPECT_EQ(spotsMade(), 12);
    EXPECT_TRUE(app.Shows("Window_ZurEvent/spot11"));
    EXPECT_FALSE(app.Shows("Window_ZurEvent/spot12"));
}

TEST_F(DigMap, TheEventsEndOpensTheCollectiblesWithItsReason)
{
    struct Case {
        int dragons;
        int unicorns;
        Seconds left;
        QString dialog;
    };
    // The first case ends by its pieces with an hour still left, the second by time. Four seconds
    // left already count as over, while six leave the event open with no dialog.
    for (const Case& end : {Case{5, 8, 1h, Texts::Get("found_all")}, Case{1, 0, 4s, Texts::Get("time_over")},
                            Case{1, 0, 6s, QString()}}) {
        SCOPED_TRACE(end.dialog.toStdString());
        // FoundPieces adds to what is there, so the pieces of the case before have to go first.
        Digger().Pieces.Edit().clear();
        FoundPieces(end.dragons, end.unicorns);
        // The event must still be running when the main scene makes its card; the time under test
        // is set afterwards.
        DigMaps().EndIn(1h);
        EnterMainScene();
        // The time left when the window asks, with the card made long before.
        DigMaps().EndIn(end.left);
        app.Tap("zurEventItemInMenu");
        engine.Settle();
        EXPECT_EQ(Dialog(), end.dialog);
        EXPECT_EQ(IsOpen(WindowType::ZurCollectibles), !end.dialog.isEmpty());
        EXPECT_EQ(Collectibles().completed, !end.dialog.isEmpty());
        if (!end.dialog.isEmpty()) {
            // Its closing goes back to the games.
            app.Tap("rightButton");
            app.PressBack();
            Settle();
            EXPECT_FALSE(IsOpen(WindowType::ZurCollectibles));
            EXPECT_FALSE(IsOpen(WindowType::ZurEventMain));
        }
        // The next case has to sign in and make its card anew.
        app.Stop();
    }
}

TEST_F(DigMap, TheFreeShovelWaitsForTheAdvertsEndAndThenCountsDown)
{
    OpenEvent();
    EXPECT_TRUE(app.Shows("videoBtn"));
    app.Tap("videoBtn");
    engine.Settle();
    ASSERT_EQ(hub.Received<AdWatchedReq>().size(), 1u);
    // Sent as the advert starts and true because there is one to show; it is no claim, which waits
    // until the advert has been watched.
    EXPECT_TRUE(hub.Received<AdWatchedReq>()[0].Result);
    EXPECT_TRUE(app.Analytics().events.contains("Ad:FreeShovel"));
    EXPECT_TRUE(hub.Received<ClaimWatchAdRewardReq>().empty());

    app.Adverts().WatchToTheEnd();
    engine.Settle();
    ASSERT_EQ(hub.Received<ClaimWatchAdRewardReq>().size(), 1u);
    EXPECT_EQ(hub.Received<ClaimWatchAdRewardReq>()[0].AdReward, AdReward::Shovel);
    EXPECT_EQ(ClientShovels(), 6);
    EXPECT_EQ(app.TextOf("shovelText"), Texts::Number(6));
    ExpectWalletsAgree();
    EXPECT_EQ(app.Analytics().attributionEvents.size(), 1);
    EXPECT_FALSE(app.Shows("videoBtn"));
    EXPECT_TRUE(app.Shows("videoDeactive"));
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));

    // The hub's own waiting time has to pass before the button replaces the countdown.
    Settle(std::chrono::seconds(standin::FreeCoins::Of(standIn).shovelWaitSeconds));
    EXPECT_TRUE(app.Shows("videoBtn"));

    // A dig, and the wallet agrees with the hub's after a reconnect too.
    DigAndReveal(Coins40);
    hub.DropConnections();
    Settle(5s);
    ExpectWalletsAgree();
    // One shovel from the advert and one spent on the dig: 5 + 1 - 1 = 5, and the sign-in after
    // the reconnect must not change that.
    EXPECT_EQ(ClientShovels(), 5);
}

TEST_F(DigMap, AnAdvertClosedEarlyOrMissingClaimsNothing)
{
    OpenEvent();
    app.Tap("videoBtn");
    engine.Settle();
    app.Adverts().CloseEarly();
    Settle(2s);
    EXPECT_TRUE(hub.Received<ClaimWatchAdRewardReq>().empty());
    EXPECT_TRUE(app.Shows("videoBtn"));
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));

    // With no advert services configured there is nothing to show. The app is stopped so that its
    // next start reads the changed configuration.
    standIn.configs.Ad.Edit().Services.Edit().clear();
    app.Stop();
    OpenEvent();
    app.Tap("videoBtn");
    Settle();
    EXPECT_EQ(Toast(), Texts::Get("No_Ad"));
    // The hub's record runs on across the restart: the first entry belongs to the advert closed
    // early, the second reports that none was found.
    ASSERT_EQ(hub.Received<AdWatchedReq>().size(), 2u);
    EXPECT_FALSE(hub.Received<AdWatchedReq>()[1].Result);
    EXPECT_TRUE(hub.Received<ClaimWatchAdRewardReq>().empty());
    EXPECT_EQ(ClientShovels(), 5);
}

TEST_F(DigMap, TheFreeShovelIsReadyBelowFourSecondsOfWait)
{
    // The two sides of the limit: with 3 seconds to wait the button is offered at once, with 4 the
    // countdown is shown.
    for (const int wait : {3, 4}) {
        SCOPED_TRACE(wait);
        standin::FreeCoins::Of(standIn).ShovelDueAt.Set(Player().ID,
                                                        wire::DateTime::From(Clock::Instance->UtcNow().addSecs(wait)));
        OpenEvent();
        EXPECT_EQ(app.Shows("videoBtn"), wait < 4);
        EXPECT_EQ(app.Shows("videoDeactive"), wait >= 4);
        // Five seconds outlast either wait, so both passes end with the button.
        Settle(5s);
        EXPECT_TRUE(app.Shows("videoBtn"));
        app.Stop();
    }
}

TEST_F(DigMap, ARefusedFreeShovelSaysErrorAndCreditsNothing)
{
    OpenEvent();
    // The advert itself plays to its end, and just the claim after it is refused.
    hub.Answer<ClaimWatchAdRewardReq>(ClaimWatchAdRewardRes{.Result = false});
    app.Tap("videoBtn");
    engine.Settle();
    app.Adverts().WatchToTheEnd();
    Settle();
    EXPECT_EQ(Toast(), Texts::Get("Error"));
    EXPECT_EQ(ClientShovels(), 5);
    // A refused claim starts no waiting time, so the player can try again.
    EXPECT_TRUE(app.Shows("videoBtn"));
}

} // namespace
