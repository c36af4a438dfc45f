/*
 * Checks the loading scene from the first connection to the opening of the main scene. Each step
 * of the session raises the logo's fill, and after the configuration the scene waits a second
 * unless the player accepts the privacy policy first. The tests hold or delay single answers from
 * the hub to stop the scene at a chosen step, and then read what it shows.
 */
#include "SessionFixture.h"

#include "platform/Preferences.h"

using namespace nimbo;
using namespace testing;

namespace {

struct LoadingScene : SessionFixture {
    // Moves the clock before reading, so consecutive calls add up.
    double FillAfter(Seconds span)
    {
        engine.Advance(span);
        return app.Property("tellmarkLogo", "fill").toDouble();
    }

    void ShowPrivacyPanel()
    {
        app.Property("Initialize", "controller").value<QObject*>()->setProperty("privacyPanelShown", true);
    }
};

TEST_F(LoadingScene, TheLogoFillsStepByStepAndTheMainSceneOpensASecondAfterTheLast)
{
    hub.RefuseConnections();
    hub.Delay<RegisterArgs>(1s);
    hub.Delay<VersionCheckReq>(1s);
    hub.Delay<AuthenticateReq>(1s);
    hub.Delay<GetGameConfigsReq>(1s);
    StartApp();
    EXPECT_NEAR(FillAfter(0.9s), 0.1, 0.01);

    hub.AcceptConnections();
    // The retry at 1.0 s connects and the four delayed answers arrive at 2, 3, 4 and 5 s. Reading
    // at 1.9, 2.9 and so on to 5.9 s thus meets each step once, and the main scene opens at 6.0 s.
    for (const double fill : {0.3, 0.5, 0.7, 0.8, 1.0})
        EXPECT_DOUBLE_EQ(FillAfter(1s), fill);

    engine.Advance(0.2s);
    EXPECT_TRUE(IsInMainScene());
    EXPECT_FALSE(app.Shows("Initialize"));
    EXPECT_THAT(app.Analytics().events.filter("Init:").mid(0, 4),
                ElementsAre("Init:Start", "Init:Authenticated", "Init:ConfigsReceived", "Init:LoadingMainScene"));
}

TEST_F(LoadingScene, OnlyErrorsPassTheLogFromThenOn)
{
    app.keepsLogFilter = true;
    EnterMainScene();
    // Cleared after the main scene has opened, since lines logged on the way there do not count.
    engine.log.clear();

    Log::Warning("mild");
    Log::Error("grave");

    EXPECT_THAT(engine.log, ElementsAre("grave"));
}

TEST_F(LoadingScene, TheHintComesWhenSigningInStallsButNotWhenALaterStepDoes)
{
    hub.Hold<LoginArgs>();
    hub.Hold<VersionCheckReq>();
    StartApp();
    engine.Advance(9.9s);
    EXPECT_FALSE(app.Shows("vpnDialog"));
    engine.Advance(0.2s);
    EXPECT_TRUE(app.Shows("vpnDialog"));

    hub.Restore<LoginArgs>();
    hub.DropConnections();
    // The version check is still held, so the chain is stalled again, but past the login, where
    // the hint no longer applies.
    engine.Advance(30s);
    EXPECT_FALSE(app.Shows("vpnDialog"));
}

TEST_F(LoadingScene, TheHintComesWithTheFifteenthFailureAndStaysClosed)
{
    hub.RefuseConnections();
    StartApp();
    ASSERT_TRUE(engine.AdvanceUntil([this] { return app.Shows("vpnDialog"); }));
    EXPECT_EQ(Times("Disconnected"), 15);

    app.Tap("vpnDialog/closeBtn");
    // The hub goes on refusing, so further failures do not bring the hint back.
    engine.Advance(10s);
    EXPECT_FALSE(app.Shows("vpnDialog"));
}

TEST_F(LoadingScene, ThePrivacyPanelLeadsNowhereBeforeTheConfiguration)
{
    hub.Hold<GetGameConfigsReq>();
    StartApp();
    EXPECT_FALSE(app.Shows("privacyPanel"));

    ShowPrivacyPanel();
    app.Tap("privacyPageBtn");
    app.Tap("acceptPrivacyBtn");
    engine.Advance(5s);

    // Consent is stored at once, but the page's address comes with the configuration, so the other
    // button opens nothing yet.
    EXPECT_EQ(platform::Preferences::Instance->GetInt("privacy"), 1);
    EXPECT_THAT(app.OpenedUrls(), IsEmpty());
    EXPECT_FALSE(app.Shows("privacyPanel") || IsInMainScene());

    hub.Release<GetGameConfigsReq>();
    engine.Advance(1.1s);
    EXPECT_TRUE(IsInMainScene());
}

TEST_F(LoadingScene, AfterTheConfigurationAcceptingOpensTheMainSceneAtOnceAndOnce)
{
    StartApp();
    ShowPrivacyPanel();
    app.Tap("privacyPageBtn");
    app.Tap("acceptPrivacyBtn");

    EXPECT_THAT(app.OpenedUrls(), ElementsAre(standIn.configs.BazarPrivacyPolicyURL));
    EXPECT_TRUE(IsInMainScene());
    // Long enough for the usual one-second wait to run out; it must not load the main scene a
    // second time.
    engine.Advance(2s);
    EXPECT_EQ(app.Analytics().events.count("Init:LoadingMainScene"), 1);
}

} // namespace
