#include "standin/families/Levels.h"
#include "appdriver/GameTest.h"
#include "lobby/Ports.h"
#include "lobby/game/GameRewards.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Rooms.h"
#include "platform/Preferences.h"
#include "progression/levels/XpLevelManager.h"
#include "shell/UI_Manager.h"
#include "shell/rate/Window_Rate.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;

namespace {

struct Levels : GameTest {
    // The player has gathered this much experience in level 1, which needs 100.
    void Gather(int xp)
    {
        // Back to level 1 each time, so a test that loops can call this again after an earlier
        // pass has moved the player on.
        Player().CurrentXpLevel = standin::XpLevelAt(1);
        // May be more than level 1 needs. The rest then counts towards level 2, as with 100 + 150
        // below.
        Player().CurrentXpLevel.Edit().ClaimedXp = xp;
        standin::Levels::Of(standIn).Queue = {};
    }

    // The dimmed screen comes up before the box, so the box's own visible property is checked as
    // well as its place under the panel.
    bool ShowsBox() { return app.Shows("levelupPanel/BgAndBox") && app.Property("BgAndBox", "visible").toBool(); }
    bool ShowsDimmedScreen() { return app.Shows("levelupPanel"); }
    int StandInCoins() { return Player().Resource->Coin; }
    static bool BackIsDead() { return BackManager::instance->DontDoAnything(); }
    static bool InLevelUp() { return UI_Manager::Instance->isInLevelUp; }
};

TEST_F(Levels, AWonGameThatCompletesALevelShowsItsBoxAndTheClaimPaysTheWholeRewardOnce)
{
    // A win of the paid room type brings 30, which completes level 1.
    Gather(70);
    EnterMainScene();
    engine.Advance(1s);
    // Entering the scene runs a check too. With 70 of 100 it must find nothing, so the box seen
    // later is known to come from the game.
    ASSERT_FALSE(ShowsDimmedScreen());
    hub.ForgetReceived();
    StartPlaying();
    WinAgainstBot();
    ASSERT_EQ(hub.Received<GetPlayerXPReq>().size(), 1);
    // The box waits 2.7 s after the reply, behind the dimmed screen.
    engine.Advance(2.6s);
    EXPECT_TRUE(ShowsDimmedScreen());
    EXPECT_FALSE(ShowsBox());
    // The total is now 2.8 s, so the two looks at 2.6 s and 2.8 s close in on the wait from both
    // sides.
    engine.Advance(0.2s);
    ASSERT_TRUE(ShowsBox());
    EXPECT_EQ(app.Property("previousLevelText", "text"), "1");
    EXPECT_EQ(app.Property("nextLevelText", "text"), "2");
    EXPECT_EQ(app.Property("prizeText", "amount").toInt(), 100);
    EXPECT_TRUE(BackIsDead());
    EXPECT_TRUE(InLevelUp());
    // Back must not close the box, as the reward would then go unclaimed.
    app.PressBack();
    EXPECT_TRUE(ShowsBox());

    const int coins = Coins();
    hub.ForgetReceived();
    app.Tap("claimButton");
    // The box goes with the tap, so that nothing can claim twice.
    EXPECT_FALSE(ShowsDimmedScreen());
    engine.Advance(0.5s);
    EXPECT_EQ(hub.Received<ClaimLevelUpRewardReq>().size(), 1);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Coins(), StandInCoins());
    EXPECT_TRUE(app.Analytics().flows.contains("+100 Coin LevelUp/LevelUp"));
    EXPECT_TRUE(app.Analytics().events.contains("Player:LevelUp:2"));
    EXPECT_TRUE(app.Analytics().events.contains("Tut_type2:LevelUp"));
    EXPECT_FALSE(BackIsDead());
    EXPECT_EQ(NetworkManager::ActiveUser->CurrentXpLevel->Level, 2);

    // The chained check finds nothing more, and the mark clears soon after.
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), 1);
    engine.Advance(1s);
    EXPECT_FALSE(InLevelUp());
    EXPECT_FALSE(ShowsDimmedScreen());
}

TEST_F(Levels, TwoLevelsGainedAtOnceShowTwoBoxesOneAfterTheOther)
{
    Gather(100 + 150); // levels 1 and 2
    EnterMainScene();
    // On entering the scene the box comes almost at once, without the 2.7 s pause that follows a
    // game.
    engine.Advance(0.1s);
    ASSERT_TRUE(ShowsBox());
    const int coins = Coins();
    app.Tap("claimButton");
    engine.Advance(0.5s);
    // One request came from entering the scene and one from the check that follows the claim.
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), 2);
    EXPECT_TRUE(ShowsDimmedScreen());
    EXPECT_FALSE(ShowsBox());
    // Back stays dead between the two boxes as well, while only the dimmed screen shows.
    EXPECT_TRUE(BackIsDead());

    engine.Advance(2.7s);
    ASSERT_TRUE(ShowsBox());
    EXPECT_EQ(app.Property("previousLevelText", "text"), "2");
    EXPECT_EQ(app.Property("nextLevelText", "text"), "3");
    app.Tap("claimButton");
    engine.Advance(1s);
    // These are coins, 100 for level 1 and 120 for level 2. The 100 and 150 given to Gather are
    // experience.
    EXPECT_EQ(Coins(), coins + 100 + 120);
    EXPECT_EQ(Coins(), StandInCoins());
    EXPECT_EQ(NetworkManager::ActiveUser->CurrentXpLevel->Level, 3);
    EXPECT_FALSE(InLevelUp());
}

TEST_F(Levels, AReconnectUnderAWaitingBoxKeepsOneBoxCreditedOnce)
{
    Gather(100 + 150);
    EnterMainScene();
    engine.Advance(0.1s);
    ASSERT_TRUE(ShowsBox());
    Reconnect();
    engine.Advance(2s);
    // The reconnect runs a second check, which finds the same level still unclaimed. It must reuse
    // the waiting box, or a second panel would lie over the first.
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), 2);
    EXPECT_EQ(app.Count("levelupPanel"), 1);

    const int coins = Coins();
    app.Tap("claimButton");
    engine.Advance(0.5s);
    // Level 1's reward, and level 2's box next.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Coins(), StandInCoins());
    engine.Advance(2.7s);
    EXPECT_EQ(app.Count("levelupPanel"), 1);
    EXPECT_EQ(app.Property("previousLevelText", "text"), "2");
}

TEST_F(Levels, AGameEndedUnderAWaitingBoxLetsTheRatingFollowItsClaim)
{
    // The pass without a game is the control: it shows that the claim alone does not bring up the
    // rating.
    for (const bool gameEnded : {false, true}) {
        SCOPED_TRACE(gameEnded);
        Gather(100);
        EnterMainScene();
        // The tenth game asks for a rating, once the level check lets it.
        platform::Preferences::Instance->SetInt(GameRewards::FinishedGamesKey, 10);
        // Written again in each pass together with the count of games, so both passes start alike.
        platform::Preferences::Instance->SetInt(Window_Rate::RatedKey, 0);
        engine.Advance(0.1s);
        ASSERT_TRUE(ShowsBox());
        if (gameEnded) {
            // Stands in for the end of a game. It reports true, and the box already waiting stays
            // the only one.
            EXPECT_TRUE(lobby::levelCheck->CheckIfLevelUpedAfterGame(MatchMakingSource::QuickMatch, 2.7s));
        }
        engine.Advance(1s);
        EXPECT_EQ(app.Count("levelupPanel"), 1);
        EXPECT_FALSE(app.Shows("Window_Rate"));

        app.Tap("claimButton");
        // The pause after a claim is 2 s here: nothing at 1.9 s, and the rating at 2.1 s if a game
        // had ended.
        engine.Advance(1.9s);
        EXPECT_FALSE(app.Shows("Window_Rate"));
        engine.Advance(0.2s);
        EXPECT_EQ(app.Shows("Window_Rate"), gameEnded);
    }
}

TEST_F(Levels, ARefusedOrLostClaimCreditsNothingAndLetsTheBoxGo)
{
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost);
        Gather(100);
        EnterMainScene();
        engine.Advance(0.1s);
        ASSERT_TRUE(ShowsBox());
        const int coins = Coins();
        // Two ways to fail: a held claim that the reconnect then cuts off, and a claim that the
        // hub answers with a refusal. Neither may credit coins.
        if (lost)
            hub.Hold<ClaimLevelUpRewardReq>();
        else
            hub.Answer<ClaimLevelUpRewardReq>(ClaimLevelUpRewardRes{.Result = false});
        app.Tap("claimButton");
        if (lost)
            Reconnect();
        engine.Advance(0.5s);
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(app.Shows("loadingObject"));
        hub.Restore<ClaimLevelUpRewardReq>();
        // A refusal leaves the mark for a later check; a reconnect's check shows the box again.
        EXPECT_TRUE(InLevelUp());
        EXPECT_EQ(ShowsDimmedScreen(), lost);
    }
}

TEST_F(Levels, TheBoxWaitsAsLongAsItsCallerAsks)
{
    // A caller's delay is used as it stands, except after a marathon game, where 2.7 s becomes 5
    // s.
    const struct {
        bool afterGame;
        MatchMakingSource source;
        Seconds delay;
        Seconds boxAfter;
    } cases[] = {
        {true, MatchMakingSource::QuickMatch, 2.7s, 2.7s},
        {true, MatchMakingSource::Marathon, 2.7s, 5s},
        {false, MatchMakingSource::Unknown, 1s, 1s},
    };
    for (const auto& [afterGame, source, delay, boxAfter] : cases) {
        SCOPED_TRACE(boxAfter.count());
        Gather(0);
        EnterMainScene();
        engine.Advance(1s);
        Player().CurrentXpLevel.Edit().ClaimedXp = 100;
        if (afterGame)
            EXPECT_TRUE(lobby::levelCheck->CheckIfLevelUpedAfterGame(source, delay));
        else
            lobby::levelCheck->CheckIfLevelUped(delay);
        // Looks 0.2 s before and 0.2 s after the expected moment. For 2.7 s that is 2.5 s and 2.9
        // s.
        engine.Advance(boxAfter - 0.2s);
        EXPECT_FALSE(ShowsBox());
        EXPECT_TRUE(ShowsDimmedScreen());
        engine.Advance(0.4s);
        EXPECT_TRUE(ShowsBox());
    }
}

TEST_F(Levels, WithoutALevelTheMarkClearsAfterTheCallersPause)
{
    const struct {
        bool afterGame;
        MatchMakingSource source;
        Seconds clearsAfter;
    } cases[] = {
        {false, MatchMakingSource::Unknown, 0.1s},
        {true, MatchMakingSource::QuickMatch, 2s},
        {true, MatchMakingSource::Marathon, 5s},
    };
    for (const auto& [afterGame, source, clearsAfter] : cases) {
        SCOPED_TRACE(clearsAfter.count());
        Gather(10);
        EnterMainScene();
        engine.Advance(1s);
        // The 2.7 s passed here has no effect on the outcome: without a level, the pause depends
        // on whether a game ended and on its source.
        XpLevelManager::instance->CheckIfLevelUped(afterGame, source, 2.7s);
        // The margins grow with the pause. For 2 s the mark is looked at after 1.79 s and after
        // 2.24 s, and for 0.1 s after 0.08 s and 0.15 s.
        engine.Advance(clearsAfter * 0.9 - 0.01s);
        EXPECT_TRUE(InLevelUp());
        engine.Advance(clearsAfter * 0.2 + 0.05s);
        EXPECT_FALSE(InLevelUp());
        // With no level completed, the experience gathered so far must stay untouched.
        EXPECT_EQ(NetworkManager::ActiveUser->CurrentXpLevel->ClaimedXp, 10);
    }
}

TEST_F(Levels, AMissingReplyReleasesTheOverlayAndKeepsTheMark)
{
    Gather(100);
    hub.AnswerNull<GetPlayerXPReq>();
    EnterMainScene();
    engine.Advance(3s);
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_FALSE(ShowsDimmedScreen());
    // An empty reply does not count as an answer that no level was gained, so the mark is left
    // set.
    EXPECT_TRUE(InLevelUp());
}

} // namespace
