/*
 * Opens the matchmaking pop-up with a chosen capacity, players and countdown, feeds it hub
 * updates, and checks its seats, cancelling, timing and reopening. Open starts the wait and lets
 * one second pass, so later steps in a test count from one second in. Push delivers an update and
 * settles the engine, after which Seats reads the opponents' names in seat order.
 */
#include "appdriver/AppTest.h"
#include "lobby/game/GameController.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "shell/Ports.h"
#include "shell/windows/BackManager.h"

using namespace nimbo;
using testing::ElementsAre;

namespace {

constexpr int RoomId = 41;
constexpr int GameId = 2;

// The ID follows from the number, so two calls with the same number describe the same player.
Record<ShortUserInfo> Rival(int number)
{
    return ShortUserInfo{.ID = 7000 + number, .Nickname = QString("rival%1").arg(number)};
}

struct Matchmaking : AppTest {
    void SetUp() override { EnterMainScene(); }

    void Open(int capacity, const Records<ShortUserInfo>& players = {}, int seconds = 20)
    {
        MatchmakingManager::instance->StartMatchmaking(
            seconds, GameController::GetGameDataByGameId(GameId), players,
            GameRoomInfo{.RoomID = RoomId, .Capacity = capacity, .GameID = GameId});
        engine.Advance(1s);
    }

    void Push(const Records<ShortUserInfo>& players, int roomId = RoomId)
    {
        hub.Push(MatchmakingUpdate{.RoomID = roomId, .Players = players});
        engine.Settle();
    }

    // Stops at the first seat that is not shown. A free seat is shown with an empty name and still
    // counts, so a room for four gives three entries beside the player's own seat.
    QStringList Seats()
    {
        QStringList names;
        while (app.Shows(QString("seat%1").arg(names.size())))
            names += app.TextOf(QString("seat%1").arg(names.size()));
        return names;
    }
};

} // namespace

TEST_F(Matchmaking, PlayersKeepTheirSeatsAndNewcomersTakeTheFirstFreeOne)
{
    const Record<ShortUserInfo> me = ShortUserInfo(Player());
    Open(4, {me, Rival(1)});
    EXPECT_EQ(app.TextOf("ownSeat/userName"), me->Nickname);
    EXPECT_EQ(app.Find("boxRect")->height(), 780);
    EXPECT_THAT(Seats(), ElementsAre("rival1", "", ""));

    // The null entry, the player's own entry and the repeated rival must take no seat. The first
    // rival stays put although the list now names the second one first.
    Push({Rival(2), nullptr, me, Rival(1), Rival(2)});
    EXPECT_THAT(Seats(), ElementsAre("rival1", "rival2", ""));

    // Neither another room's update nor a default-made list may touch the seats. The Empty() list
    // at the end of the test is different: it clears them all.
    Push({Rival(9)}, RoomId + 1);
    Push({});
    EXPECT_THAT(Seats(), ElementsAre("rival1", "rival2", ""));

    // The first rival has left, so the third takes that seat, the second stays and the fourth gets
    // the last one. The fifth finds no room.
    Push({Rival(2), Rival(3), Rival(4), Rival(5)});
    EXPECT_THAT(Seats(), ElementsAre("rival3", "rival2", "rival4"));

    Push(Records<ShortUserInfo>::Empty());
    EXPECT_THAT(Seats(), ElementsAre("", "", ""));
}

TEST_F(Matchmaking, CancellingTellsTheHubAndFreesTheBackKey)
{
    Open(2);
    EXPECT_TRUE(BackManager::instance->DontDoAnything());

    app.Tap("MatchmakingPanel/cancelButton");
    // Runs well past the twenty-second countdown, so the single request also shows that nothing
    // more is sent after the cancel.
    engine.Advance(30s);

    const auto requests = hub.Received<CancelMatchmakingReq>();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].RoomID, RoomId);
    EXPECT_EQ(requests[0].GameID, GameId);
    EXPECT_FALSE(app.Shows("MatchmakingPanel"));
    EXPECT_FALSE(MatchmakingManager::instance->IsMatchmaking(RoomId));
    EXPECT_FALSE(BackManager::instance->DontDoAnything());
}

TEST_F(Matchmaking, CancelIsOfferedForFiveSecondsAndNeverInATutorial)
{
    Open(2);
    // One second passed in Open, so this stands at 4.9 seconds and the next step at 5.1, on either
    // side of the limit.
    engine.Advance(3.9s);
    EXPECT_TRUE(app.Shows("cancelButton"));
    engine.Advance(0.2s);
    EXPECT_FALSE(app.Shows("cancelButton"));

    Open(2);
    MatchmakingManager::instance->DisableCancelButton();
    EXPECT_FALSE(app.Shows("cancelButton"));

    struct Tutorial : QObject, shell::TutorialState {
        bool IsInTutorial() const override { return true; }
    } tutorial;
    // Connected before the pop-up opens, so the button has to be missing although its five seconds
    // have barely begun.
    shell::tutorial.Connect(&tutorial);
    Open(2);
    EXPECT_FALSE(app.Shows("cancelButton"));
}

TEST_F(Matchmaking, TheCountdownEndsTheWaitUnlessTheGameHasStarted)
{
    Open(2, {}, 10);
    EXPECT_EQ(app.TextOf("MatchmakingPanel/countDown"), "۰۹");
    // Together with the second in Open this makes 10.1 seconds, just past the countdown.
    engine.Advance(9.1s);
    EXPECT_FALSE(app.Shows("MatchmakingPanel"));

    Open(2, {}, 10);
    MatchmakingManager::instance->StopCountDown();
    engine.Advance(20s);
    EXPECT_TRUE(MatchmakingManager::instance->IsMatchmaking(RoomId));
}

TEST_F(Matchmaking, ANewPopupLeavesNothingOfTheLastOne)
{
    // This countdown would run out during the five seconds advanced below and close the newer
    // pop-up if it were still alive. The new wait of 2,000,000,000 seconds fits an int, but its
    // milliseconds do not fit in 32 bits.
    Open(2, {}, 3);
    Open(2'000'000'000);

    EXPECT_EQ(app.Count("MatchmakingPanel"), 1);
    engine.Advance(5s);
    EXPECT_EQ(app.Count("MatchmakingPanel"), 1);
    EXPECT_TRUE(BackManager::instance->DontDoAnything());
}

TEST_F(Matchmaking, APopupOpenedAgainStartsAfresh)
{
    Open(4, {Rival(1), Rival(2)});
    MatchmakingManager::instance->StopCountDown();
    MatchmakingManager::instance->CloseMatchmaking();
    engine.Advance(0.5s);
    EXPECT_FALSE(app.Shows("MatchmakingPanel"));
    EXPECT_FALSE(BackManager::instance->DontDoAnything());

    Open(2, {Rival(3)});
    EXPECT_THAT(Seats(), ElementsAre("rival3"));
    EXPECT_EQ(app.Find("boxRect")->height(), 580);
    // Twenty seconds less the one spent in Open. The countdown runs anew although the last
    // pop-up's was stopped.
    EXPECT_EQ(app.TextOf("MatchmakingPanel/countDown"), "۱۹");
    EXPECT_TRUE(BackManager::instance->DontDoAnything());
    // The first pop-up's five seconds to cancel have passed, but not the second's.
    engine.Advance(3s);
    // By now the first pop-up was opened 5.5 seconds ago (1 + 0.5 + 1 + 3) and the second only 4.
    EXPECT_TRUE(app.Shows("cancelButton"));
}
