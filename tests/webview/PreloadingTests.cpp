/*
 * Drives GamesDownloadManager with a fake browser and a clock that the tests move by hand: a web
 * game's page is loaded in a hidden view before the game may start. Ask is the way in; a false
 * answer means that a preload is under way, which reports back through starts. The tests then play
 * the page through Page() and let time pass with engine.Advance.
 */
#include "appdriver/AppTest.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

using common::nimbo::GameConfigs;

struct Preloading : AppTest {
    Preloading()
    {
        EnterMainScene();
        game = NetworkManager::Configs->Configs->Games.At(0);
    }

    // True means that nothing is left to load, and the callback stays unused. False leaves the
    // start to the callback, which is not called once starter is gone.
    bool Ask(const QString& url = "http://pages.test/one")
    {
        return GamesDownloadManager::instance->IsGameDownloaded(game, GameConfigs::RoomType{.URL = url}, starter.get(),
                                                                [this] { ++starts; });
    }
    FakeWebPage& Page() { return app.Browser().Latest(); }
    int Loads() { return int(app.Browser().loads.size()); }
    bool IsPreloading() { return app.Shows("GameDownloader"); }

    // The next load comes after just this long.
    void ExpectReloadAfter(Seconds span)
    {
        const int loads = Loads();
        // The reload may come up to 200 ms early or late: for 3 s, none by 2.8 s and exactly one
        // by 3.2 s.
        engine.Advance(span - 200ms);
        EXPECT_EQ(Loads(), loads);
        engine.Advance(400ms);
        EXPECT_EQ(Loads(), loads + 1);
    }

    GamesDownloadManager::Game game;
    std::unique_ptr<QObject> starter = std::make_unique<QObject>();
    int starts = 0;
};

TEST_F(Preloading, LoadsEachPageOnceOnADevice)
{
    EXPECT_FALSE(Ask());
    EXPECT_TRUE(IsPreloading());
    EXPECT_EQ(app.TextOf("GameDownloader/titleText"), UI_Manager::LocalisedString(game->LocalisedName));
    EXPECT_EQ(Page().url, "http://pages.test/one");
    EXPECT_FALSE(Page().shown);

    Page().LoadGame();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(IsPreloading());
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_TRUE(Ask());

    // A loaded page is remembered by its address beyond one visit to the main scene, so another
    // address of the same game still has to load.
    EnterMainScene();
    EXPECT_TRUE(Ask());
    EXPECT_FALSE(Ask("http://pages.test/two"));
    EXPECT_EQ(starts, 1);
}

TEST_F(Preloading, ANativeGameNeedsNone)
{
    game.Edit().Platform = common::nimbo::Platforms::Native;
    EXPECT_TRUE(Ask());
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(starts, 0);
}

TEST_F(Preloading, TheBarNeverGoesBackAndStopsShortOfTheEnd)
{
    Ask();
    // A drop from 0.5 to 0.4 leaves the bar at 50, and 0.95 shows as 91. The label is compared by
    // its first two characters, the Persian digits.
    for (const auto& [progress, shown] : {std::pair{0.5f, 50}, {0.4f, 50}, {0.95f, 91}}) {
        Page().Progress(progress);
        engine.Advance(400ms);
        EXPECT_NEAR(app.Property("progressValue", "value").toDouble() * 100, shown, 0.01);
        EXPECT_EQ(app.TextOf("progressValue").left(2), QLocale(QLocale::Persian).toString(shown));
    }
}

TEST_F(Preloading, RetriesAfterErrorsCrashesAndEverLongerSilences)
{
    Ask();
    Page().Fail();
    ExpectReloadAfter(3s);
    Page().Crash();
    // A crash and an error in a row count as one failure: one reload follows, after the usual 3 s.
    Page().Fail();
    ExpectReloadAfter(3s);

    Page().Finish(404);
    ExpectReloadAfter(7s);
    // Neither the wrong case nor another scheme passes for the native GameLoaded, so the silence
    // lasts, and this time it takes 17 s instead of 7.
    Page().Send("gameloaded");
    Page().GoTo("other://GameLoaded");
    Page().Finish();
    ExpectReloadAfter(17s);

    EXPECT_TRUE(IsPreloading());
    EXPECT_EQ(starts, 0);
}

TEST_F(Preloading, CancellingLeavesNoTrace)
{
    Ask();
    Page().Fail();
    engine.Advance(1s);
    app.Tap("cancelButton2");
    engine.Advance(10s);

    EXPECT_FALSE(IsPreloading());
    EXPECT_EQ(Loads(), 1);
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Ask());
}

TEST_F(Preloading, ASlowOneAsksBeforeItStartsAndCountsEitherWay)
{
    for (const auto& [button, expectedStarts] : {std::pair{"cancelButton", 0}, {"okButton", 1}}) {
        const QString url = QString("http://pages.test/") + button;
        Ask(url);
        engine.Advance(28s);
        Page().Finish();
        engine.Advance(2500ms);
        // The page reports itself loaded 30.5 s after Ask. After so long a wait a panel asks
        // first, and the callback runs only from its okButton.
        Page().Send("GameLoaded");
        engine.Advance(2s);
        EXPECT_FALSE(IsPreloading());
        EXPECT_EQ(starts, 0);

        app.Tap(QString("GameDownloadFinishedPanel/") + button);
        EXPECT_FALSE(app.Shows("GameDownloadFinishedPanel"));
        EXPECT_EQ(starts, expectedStarts);
        EXPECT_TRUE(Ask(url));
    }
}

TEST_F(Preloading, AStarterThatHasGoneIsNotCalled)
{
    Ask();
    starter.reset();
    Page().LoadGame();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(IsPreloading());
}

} // namespace
