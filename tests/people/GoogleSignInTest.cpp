/*
 * Taps the Google buttons of the registration and login pages, ends the scripted sign-in by hand
 * and checks what the hub receives and which page or message follows. TapGoogle() leaves a sign-in
 * waiting, and Pick() or Finish() then ends it. A picked account goes to the hub as a
 * GoogleSignInReq, whose answer leads to the nickname page, to a restart into the account's player
 * or to an error toast. Replies come with the test clock, so the steps are followed by an advance
 * of it.
 */
#include "AccountFixture.h"
#include "people/account/registration/RegistrationForm.h"
#include "platform/Preferences.h"
#include "standin/families/AccountChanges.h"

using namespace nimbo;
using Outcome = platform::GoogleSignInResult::Outcome;

namespace {

// A guest on the phone registration page, whose Google button is on.
struct GoogleSignIn : AccountTest {
    GoogleSignIn()
    {
        EnterMainScene();
        OpenPhonePage();
    }

    bool ShowsOverlay() { return app.Shows("UI_LoadingPanel"); }

    // The sign-in must be waiting before a test may end it. A failed ASSERT returns from this
    // helper only, as googletest has it, and the test's body goes on.
    void TapGoogle()
    {
        app.Tap("signInWithGoogleBtnInRegisterPanel");
        engine.Advance(1s);
        ASSERT_TRUE(app.Google().IsWaiting());
    }

    // Ends the waiting sign-in of the given device, or of the fixture's own app when none is
    // given. The second passed afterwards lets the hub's answer arrive.
    void Pick(const standin::GoogleAccount& account, AppDriver* device = nullptr)
    {
        (device ? *device : app).Google().Pick(account.givenName, account.email);
        engine.Advance(1s);
    }

    const standin::GoogleAccount sara = standin::GoogleAccounts().front();
};

TEST_F(GoogleSignIn, ANewGoogleAccountRegistersTheGuestAndGoesOnToItsNickname)
{
    TapGoogle();
    EXPECT_TRUE(ShowsOverlay());
    EXPECT_EQ(app.Google().asked.back().webClientId, "pimora-local.apps.googleusercontent.example");
    EXPECT_TRUE(app.Google().asked.back().requestIdToken);
    Pick(sara);

    const auto sent = hub.Received<GoogleSignInReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Email, sara.email);
    EXPECT_EQ(sent[0].DeviceID, app.DeviceId());
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegNickname));
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegPhone));
    EXPECT_TRUE(app.Shows("nicknameInput"));
    // The suggested nickname is the given name and a number from 10 to 99. The whole text must
    // match: for the name "Sara", "Sara42" passes, while "Sara7" and "Sara100" do not.
    EXPECT_THAT(UI_RegisterLoginPanel::instance->registration->nicknameInput.toStdString(),
                testing::MatchesRegex(sara.givenName.toStdString() + "[1-9][0-9]"));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Registration_reward")));
    EXPECT_TRUE(NetworkManager::ActiveUser->IsVerified);
    EXPECT_TRUE(Player().IsVerified);
    EXPECT_EQ(Player().Email, sara.email);
    // Neither the address nor the beginning of the ID token may reach the log.
    EXPECT_FALSE(engine.Logged(sara.email));
    EXPECT_FALSE(engine.Logged("id-token-of-"));

    // Leaving the nickname page by its right button claims the reward once and leaves no overlay
    // behind.
    app.Tap("rightButton");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<ClaimRegistrationRewardReq>().size(), 1);
    EXPECT_FALSE(ShowsOverlay());
}

// The login page's Google button, as the settings page leads to it: an account new to the hub registers the guest and
// goes on to its nickname; the same account on another device moves that device to it through a restart.
TEST_F(GoogleSignIn, FromTheLoginPageANewAccountTakesItsNicknameAndAnotherDeviceRestartsIntoIt)
{
    app.Tap("backFromPhonePanelBtn");
    engine.Advance(1s);
    TapToSettingsEntry(app, "loginBtn");
    ASSERT_TRUE(IsOpen(WindowType::ProfileLoginPhone));
    app.Tap("signInWithGoogleBtnInLoginPanel");
    engine.Advance(1s);
    ASSERT_TRUE(app.Google().IsWaiting());
    Pick(sara);
    ASSERT_EQ(hub.Received<GoogleSignInReq>().size(), 1);
    EXPECT_EQ(hub.Received<GoogleSignInReq>()[0].Email, sara.email);
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegNickname));
    EXPECT_FALSE(IsOpen(WindowType::ProfileLoginPhone));
    EXPECT_THAT(app.Property("nicknameInput", "text").toString().toStdString(),
                testing::MatchesRegex(sara.givenName.toStdString() + "[1-9][0-9]"));
    EXPECT_FALSE(app.ShowsText(Texts::Get("Restart")));
    // Kept from the first device, to be compared with the second device's player before and after
    // its restart.
    const int owner = Player().ID;
    EXPECT_TRUE(Player().IsVerified);
    EXPECT_EQ(Player().Email, sara.email);

    OnAnotherDevice([&](AppDriver& phone) {
        // ActiveUser is static, so inside this block it is the second device's player: another one
        // at first, the owner after the restart.
        EXPECT_NE(NetworkManager::ActiveUser->ID, owner);
        TapToSettingsEntry(phone, "loginBtn");
        phone.Tap("signInWithGoogleBtnInLoginPanel");
        engine.Advance(1s);
        Pick(sara, &phone);
        // The hub's record was not cleared, so the first device's request is counted too: one and
        // one make two.
        EXPECT_EQ(hub.Received<GoogleSignInReq>().size(), 2);
        // The dialog has a single button and back does not close it, so the device cannot go on
        // with its old player.
        EXPECT_EQ(phone.TextOf("DialogBox/contentText"), Texts::Get("Restart"));
        EXPECT_FALSE(phone.Shows("DialogBox/leftButton"));
        EXPECT_FALSE(IsOpen(WindowType::ProfileLoginPhone));
        EXPECT_FALSE(IsOpen(WindowType::ProfileRegNickname));
        phone.PressBack();
        engine.Settle();
        EXPECT_TRUE(phone.ShowsText(Texts::Get("Restart"))) << "back does nothing more";
        EXPECT_FALSE(phone.HasQuit());

        phone.Tap("rightButton");
        // The button only ends the app. The test starts it again itself, then waits for the main
        // scene before it looks at the player.
        EXPECT_TRUE(phone.HasQuit());
        phone.Restart();
        ASSERT_TRUE(engine.AdvanceUntil([this] { return IsInMainScene(); }));
        EXPECT_EQ(NetworkManager::ActiveUser->ID, owner);
        EXPECT_EQ(standIn.accounts.OfDevice(phone.DeviceId()).ID, owner);
    });
}

TEST_F(GoogleSignIn, AFailedPickShowsItsCodeAndSendsNothing)
{
    // The outcome decides the code: a cancel gives 102, an error entry with status 8 gives 4008,
    // and a failure that carries only a text gives 101.
    const struct {
        platform::GoogleSignInResult result;
        QString code;
    } cases[] = {
        {{.outcome = Outcome::Cancelled}, "102"},
        {{.outcome = Outcome::Failed, .errors = {{.status = 8, .message = "offline"}}}, "4008"},
        {{.outcome = Outcome::Failed, .failure = "lost"}, "101"},
    };
    for (const auto& [result, code] : cases) {
        TapGoogle();
        app.Google().Finish(result);
        engine.Advance(1s);
        // No space follows the colon here, while the hub's refusal is written "code: 110" with
        // one.
        EXPECT_TRUE(app.ShowsText(Texts::Get("Error") + " code:" + code)) << code.toStdString();
        EXPECT_FALSE(ShowsOverlay()) << code.toStdString();
        engine.Advance(5s); // the toast goes
    }
    EXPECT_TRUE(hub.Received<GoogleSignInReq>().empty());
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegPhone));
}

TEST_F(GoogleSignIn, ARefusalOfTheHubShowsCode110AndLeavesTheGuestAsItWas)
{
    // The hub does answer, but with Result false. This must be set before the pick, which sends
    // the request.
    hub.Answer<GoogleSignInReq>(GoogleSignInRes{.Result = false});
    TapGoogle();
    Pick(sara);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error") + " code: 110"));
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegPhone));
    EXPECT_FALSE(NetworkManager::ActiveUser->IsVerified);
}

// The hub is asked only once the device is authenticated again.
TEST_F(GoogleSignIn, APickDuringAReconnectionWaitsForTheSession)
{
    TapGoogle();
    // Refusing comes before dropping, or the app could connect again at once and the pick would
    // find a live session.
    hub.RefuseConnections();
    hub.DropConnections();
    engine.Advance(1s);
    Pick(sara);
    // Three more seconds without a connection show that the request is held back rather than sent
    // too early.
    engine.Advance(3s);
    EXPECT_TRUE(hub.Received<GoogleSignInReq>().empty());

    hub.AcceptConnections();
    engine.Advance(10s);
    // Exactly one request after the reconnection: the waiting pick is neither lost nor sent twice.
    EXPECT_EQ(hub.Received<GoogleSignInReq>().size(), 1);
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegNickname));
}

} // namespace

namespace {

// The sign-in outlives the page that asked for it. An account that comes after both windows have
// closed is dropped: nothing goes to the hub, and no overlay appears that no page would take away.
TEST_F(GoogleSignIn, APickThatEndsAfterTheWindowClosedLeavesNoOverlay)
{
    TapGoogle();
    UI_Manager::Instance->CloseWindow(WindowType::ProfileRegPhone);
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);
    Pick(sara);
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_TRUE(hub.Received<GoogleSignInReq>().empty());
}

} // namespace
