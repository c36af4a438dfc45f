#include "appdriver/AppTest.h"
#include "people/account/registration/RegistrationForm.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "platform/Preferences.h"
#include "shell/UI_Manager.h"
#include "standin/ScriptedClient.h"
#include "standin/families/AccountChanges.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using Outcome = platform::GoogleSignInResult::Outcome;

namespace {

// A guest on the phone registration page, whose Google button is on.
struct GoogleSignIn : AppTest {
    GoogleSignIn()
    {
        EnterMainScene();
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {1});
        engine.Advance(1s);
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
    bool ShowsOverlay() { return app.Shows("UI_LoadingPanel"); }

    void TapGoogle()
    {
        app.Tap("signInWithGoogleBtnInRegisterPanel");
        engine.Advance(1s);
        ASSERT_TRUE(app.Google().IsWaiting());
    }

    void Pick(const standin::GoogleAccount& account)
    {
        app.Google().Pick(account.givenName, account.email);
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
    EXPECT_THAT(UI_RegisterLoginPanel::instance->registration->nicknameInput.toStdString(),
                testing::MatchesRegex(sara.givenName.toStdString() + "[1-9][0-9]"));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Registration_reward")));
    EXPECT_TRUE(NetworkManager::ActiveUser->IsVerified);
    EXPECT_TRUE(Player().IsVerified);
    EXPECT_EQ(Player().Email, sara.email);
    EXPECT_FALSE(engine.Logged(sara.email));
    EXPECT_FALSE(engine.Logged("id-token-of-"));

    app.Tap("rightButton");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<ClaimRegistrationRewardReq>().size(), 1);
    EXPECT_FALSE(ShowsOverlay());
}

// The same Google account, signed up on another device, moves this device to that account.
TEST_F(GoogleSignIn, AGoogleAccountKnownBeforeMovesTheDeviceToItThroughARestart)
{
    standin::ScriptedClient phone(standIn, "another-device");
    const auto signedUp
        = phone.Ask<GoogleSignInRes>(GoogleSignInReq{.Email = sara.email, .DeviceID = "another-device"});
    ASSERT_TRUE(signedUp && signedUp->Result);
    ASSERT_EQ(signedUp->SignedInOrSignedUp, SignedInOrSignedUp::SignUp);
    const standin::Account& owner = *standIn.accounts.Find(phone.User().ID);
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    UI_RegisterLoginPanel::instance->SettingClicked();
    UI_RegisterLoginPanel::instance->LoginClicked();
    engine.Advance(1s);
    app.Tap("signInWithGoogleBtnInLoginPanel");
    engine.Advance(1s);
    Pick(sara);

    EXPECT_TRUE(app.ShowsText(Texts::Get("Restart")));
    EXPECT_FALSE(IsOpen(WindowType::ProfileLoginPhone));
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegNickname));
    app.PressBack();
    EXPECT_TRUE(app.ShowsText(Texts::Get("Restart"))) << "back does nothing more";
    EXPECT_FALSE(app.HasQuit());

    app.Tap("rightButton");
    EXPECT_TRUE(app.HasQuit());
    app.Restart();
    EnterMainScene();
    EXPECT_EQ(NetworkManager::ActiveUser->ID, owner.ID);
}

TEST_F(GoogleSignIn, AFailedPickShowsItsCodeAndSendsNothing)
{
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
        EXPECT_TRUE(app.ShowsText(Texts::Get("Error") + " code:" + code)) << code.toStdString();
        EXPECT_FALSE(ShowsOverlay()) << code.toStdString();
        engine.Advance(5s); // the toast goes
    }
    EXPECT_TRUE(hub.Received<GoogleSignInReq>().empty());
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegPhone));
}

TEST_F(GoogleSignIn, ARefusalOfTheHubShowsCode110AndLeavesTheGuestAsItWas)
{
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
    hub.RefuseConnections();
    hub.DropConnections();
    engine.Advance(1s);
    Pick(sara);
    engine.Advance(3s);
    EXPECT_TRUE(hub.Received<GoogleSignInReq>().empty());

    hub.AcceptConnections();
    engine.Advance(10s);
    EXPECT_EQ(hub.Received<GoogleSignInReq>().size(), 1);
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegNickname));
}

} // namespace

namespace {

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
