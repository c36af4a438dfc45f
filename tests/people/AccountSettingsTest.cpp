#include "appdriver/AppTest.h"
#include "people/account/settings/AccountSettingsForm.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "shell/UI_Manager.h"
#include "standin/ScriptedClient.h"
#include "standin/families/Account.h"
#include "standin/state/Outbox.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QDir>

using namespace nimbo;

namespace {

// A registered player on the own profile window's settings page.
struct AccountSettings : AppTest {
    AccountSettings()
    {
        standin::Account& me = Player();
        me.IsVerified = true;
        me.Username = "sara";
        me.Email = "sara@example.com";
        EnterMainScene();
        OpenSettings();
    }

    void OpenSettings()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        engine.Advance(1s);
        app.Tap("settingBtn");
        engine.Advance(1s);
    }

    // Dereferences the instance unchecked, so the panel must exist; the constructor has opened its
    // window before a test body runs.
    static UI_RegisterLoginPanel& Panel() { return *UI_RegisterLoginPanel::instance; }
    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
    bool ShowsOverlay() { return app.Shows("UI_LoadingPanel"); }

    // A button of the settings page.
    void Open(const QString& button)
    {
        app.Tap(button);
        engine.Advance(1s);
    }

    standin::Account& Other(const QString& nickname)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        return other;
    }

    // A file in the app's data folder, to see it go.
    QString PutFile() const
    {
        const QString path = platform::Profile(app.ProfilePath()).DataPath() + "/kept.json";
        // QFile does not create missing folders, so without this the open would fail.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return nothing and cannot stand
        // in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
        platform::Preferences::Instance->SetInt("kept", 1);
        return path;
    }

    // Means something only after PutFile has set the key; before that it is true without a wipe.
    static bool PreferencesAreWiped() { return !platform::Preferences::Instance->HasKey("kept"); }
};

TEST_F(AccountSettings, ANewPasswordIsSentAloneAndOnlyWhenTyped)
{
    Open("changePassBtn");
    app.Tap("submitNewPassBtn");
    engine.Advance(1s);
    EXPECT_TRUE(hub.Received<ChangePasswordReq>().empty());

    // Three spaces are not trimmed away: they are sent as they stand and become the password,
    // which HasPassword confirms below.
    app.Type("newPassInput", "   ");
    app.Tap("submitNewPassBtn");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ChangePasswordReq>().size(), 1) << "only an empty input is refused";
    EXPECT_TRUE(app.ShowsText(Texts::Get("OnChangePass")));
    EXPECT_FALSE(IsOpen(WindowType::ProfileChangePass));
    EXPECT_TRUE(standin::HasPassword(standIn, Player(), "   "));
}

TEST_F(AccountSettings, ARefusedPasswordChangeKeepsThePageAndSaysSo)
{
    // A null answer must lead to the error text, leave the page open for another try and still
    // take the loading overlay away.
    hub.AnswerNull<ChangePasswordReq>();
    Open("changePassBtn");
    app.Type("newPassInput", "kiwi-42");
    app.Tap("submitNewPassBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
    EXPECT_FALSE(app.ShowsText(Texts::Get("OnChangePass")));
    EXPECT_TRUE(IsOpen(WindowType::ProfileChangePass));
    EXPECT_FALSE(ShowsOverlay());
}

TEST_F(AccountSettings, AnAddressNeedsAnAtSignAndADotAnywhere)
{
    Open("changeEmailBtn");
    EXPECT_EQ(Panel().account->emailPlaceholder, "sara@example.com");

    // The check looks for both characters but not for their order: "sara@example" fails for want
    // of a dot, while "s.ara@example" passes with its dot before the at sign.
    const struct {
        QString address;
        bool sent;
    } cases[] = {{"sara.example.com", false}, {"sara@example", false}, {"s.ara@example", true}};
    for (const auto& [address, sent] : cases) {
        // Requests pile up over the rounds, so each round counts only what it added: 0 for the
        // first two addresses, 1 for the third.
        const std::size_t before = hub.Received<ChangeEmailReq>().size();
        app.Type("emailInput", address);
        app.Tap("submitEmailBtn");
        engine.Advance(3s);
        EXPECT_EQ(hub.Received<ChangeEmailReq>().size() - before, sent ? 1u : 0u) << address.toStdString();
        EXPECT_EQ(app.ShowsText(Texts::Get("Invalid_Email")), !sent) << address.toStdString();
        // Without this wait the third case, which expects no such text, would still find the toast
        // of the second.
        engine.Advance(5s); // the toast goes
    }
}

TEST_F(AccountSettings, TheMailedCodeMakesTheNewAddressTheAccountsAtTheNextStart)
{
    Open("changeEmailBtn");
    app.Type("emailInput", "sara.new@example.com");
    app.Tap("submitEmailBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Code_Emailed")));
    ASSERT_TRUE(IsOpen(WindowType::ProfileChangeEmailCode));
    // The outbox takes the place of the player's mailbox; the code is mailed to the new address,
    // not to the old one.
    const QString code = standin::Outbox::Of(standIn).LastCodeTo("sara.new@example.com");
    ASSERT_EQ(code.size(), 6);
    EXPECT_FALSE(engine.Logged(code));

    app.Tap("submitEmailTokenBtn");
    engine.Advance(1s);
    EXPECT_TRUE(hub.Received<SubmitChangeEmailReq>().empty()) << "an empty code is not sent";

    // As a Persian keyboard types it.
    app.Type("emailTokenInput", Texts::Digits(code, LocalizationManager::Persian));
    app.Tap("submitEmailTokenBtn");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<SubmitChangeEmailReq>().size(), 1);
    // The digits go out as Latin ones although they were typed as Persian ones: "۱۲۳" would be
    // sent as "123".
    EXPECT_EQ(hub.Received<SubmitChangeEmailReq>()[0].Token, code);
    EXPECT_TRUE(app.ShowsText(Texts::Get("OnSubmitEmail")));
    EXPECT_FALSE(IsOpen(WindowType::ProfileChangeEmail));
    EXPECT_FALSE(IsOpen(WindowType::ProfileChangeEmailCode));
    // Two copies of the address are compared: the server's account has changed, while the app's
    // ActiveUser keeps the old one.
    EXPECT_EQ(Player().Email, "sara.new@example.com");
    EXPECT_EQ(NetworkManager::ActiveUser->Email, "sara@example.com") << "the app learns it at its next start";
}

TEST_F(AccountSettings, AWrongCodeOrATakenAddressIsToldAndOpensNothing)
{
    // Differs from the address typed below only in the capital letter, so the server must ignore
    // case to find the duplicate.
    Other("Reza").Email = "reza@example.com";
    Open("changeEmailBtn");
    app.Type("emailInput", "Reza@example.com");
    app.Tap("submitEmailBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("ChangeEmailErrors.DuplicateEmail")));
    EXPECT_FALSE(IsOpen(WindowType::ProfileChangeEmailCode));

    // The email page is still open after the refusal, so another address can be typed without
    // opening it again.
    app.Type("emailInput", "sara.new@example.com");
    app.Tap("submitEmailBtn");
    engine.Advance(1s);
    app.Type("emailTokenInput", "000000"); // codes have no leading zero
    app.Tap("submitEmailTokenBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Wrong_Code")));
    EXPECT_TRUE(IsOpen(WindowType::ProfileChangeEmailCode));
    EXPECT_EQ(Player().Email, "sara@example.com");
}

// A refusal whose error is OK still counts as sent.
TEST_F(AccountSettings, ARefusalWithoutAnErrorStillOpensTheCodePage)
{
    // The app goes by Error and not by Result here, so false together with OK takes the same path
    // as a success.
    hub.Answer<ChangeEmailReq>(ChangeEmailRes{.Result = false, .Error = ChangeEmailErrors::OK});
    Open("changeEmailBtn");
    app.Type("emailInput", "sara.new@example.com");
    app.Tap("submitEmailBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Code_Emailed")));
    EXPECT_TRUE(IsOpen(WindowType::ProfileChangeEmailCode));
}

TEST_F(AccountSettings, CancelOnTheDeletionOrSignOutDialogSendsNothing)
{
    // In both dialogs the right button cancels and the left one confirms. The second round taps
    // another button of the same page, so the first cancel must have closed its dialog.
    for (const char* button : {"deleteAccountBtn", "signOutBtn"}) {
        Open(button);
        app.Tap("rightButton");
        engine.Advance(1s);
    }
    EXPECT_TRUE(hub.Received<DeleteAccountReq>().empty());
    EXPECT_TRUE(hub.Received<LogOutReq>().empty());
    EXPECT_FALSE(app.HasQuit());
}

TEST_F(AccountSettings, ARefusedDeletionKeepsEverything)
{
    hub.AnswerNull<DeleteAccountReq>();
    const QString file = PutFile();
    Open("deleteAccountBtn");
    EXPECT_TRUE(app.ShowsText(Texts::Get("account_deletion")));
    app.Tap("leftButton");
    engine.Advance(1s);

    // Shows that the request did go out, so the checks below are about the answer: wipe, Google
    // sign-out and quitting all wait for a success.
    ASSERT_EQ(hub.Received<DeleteAccountReq>().size(), 1);
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
    EXPECT_FALSE(app.HasQuit());
    EXPECT_FALSE(PreferencesAreWiped());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(app.Google().signOuts, 0);
}

// Deletion and sign-out both wipe the device and quit; only deletion ends the account for good.
TEST_F(AccountSettings, DeletionAndSignOutWipeTheDeviceAndTheNextStartIsANewGuest)
{
    const struct {
        const char* button;
        const char* questionKey;
        bool deletes;
    } ways[] = {{"deleteAccountBtn", "account_deletion", true}, {"signOutBtn", "Logout?", false}};
    for (const auto& [button, questionKey, deletes] : ways) {
        SCOPED_TRACE(button);
        if (!deletes) {
            // The device's new guest, registered in its turn.
            Player().IsVerified = true;
            // The account was changed on the server only; the app learns that it is verified when
            // it starts again.
            app.Restart();
            EnterMainScene();
            OpenSettings();
        }
        // Drops the deletion request of the first round, so that the sum of both kinds below is 1
        // in the second round too.
        hub.ForgetReceived();
        // The ID, the device identifier and the file path are taken before the wipe, to compare
        // with what is left after it.
        const int me = Player().ID;
        const QString device = app.DeviceId();
        const QString file = PutFile();
        Open(button);
        EXPECT_TRUE(app.ShowsText(Texts::Get(questionKey)));
        app.Tap("leftButton");
        engine.Advance(1s);

        // The sum shows that one request was sent, not which one; the Deleted flag below tells the
        // two ways apart.
        EXPECT_EQ(hub.Received<DeleteAccountReq>().size() + hub.Received<LogOutReq>().size(), 1);
        EXPECT_TRUE(app.HasQuit());
        EXPECT_TRUE(PreferencesAreWiped());
        EXPECT_FALSE(QFile::exists(file));
        // Expected to be 1 in both rounds, not 1 and then 2, so the count must not carry over the
        // restart.
        EXPECT_EQ(app.Google().signOuts, 1);
        EXPECT_EQ(standIn.accounts.Find(me)->Deleted, deletes) << "a signed-out account stays for a login";
        if (deletes) {
            // Asks from a second device, so the refusal comes from the server's account and not
            // from the wiped state of the first.
            standin::ScriptedClient phone(standIn, "another-device");
            const auto google = phone.Ask<GoogleSignInRes>(
                GoogleSignInReq{.Email = "sara@example.com", .DeviceID = "another-device"});
            ASSERT_TRUE(google);
            EXPECT_FALSE(google->Result) << "a deleted account's address signs in nowhere";
        }

        app.Restart();
        EnterMainScene();
        EXPECT_EQ(app.DeviceId(), device) << "the device's identifier outlives the wipe";
        // The device identifier is the same but the ID is new, so a start on a known device does
        // not bring the old account back.
        EXPECT_NE(NetworkManager::ActiveUser->ID, me);
        EXPECT_FALSE(NetworkManager::ActiveUser->IsVerified);
    }
}

} // namespace
