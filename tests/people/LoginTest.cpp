#include "AccountFixture.h"
#include "platform/Preferences.h"
#include "shell/windows/BackManager.h"
#include "standin/families/Account.h"

using namespace nimbo;
using platform::Preferences;
using testing::IsEmpty;

namespace {

// The constructor has already entered the main scene when a test body begins. A test that then
// changes this device's own player has to reconnect or enter again before it acts.
struct Login : AccountTest {
    Login() { EnterMainScene(); }

    // Makes no check of its own, because the number's state decides where this leads: a code page,
    // registration or just a toast.
    void AskForCode(const QString& number = Number)
    {
        OpenLoginPage();
        app.Type("loginPhoneInput", number);
        app.Tap("loginSubmitPhoneBtn");
        engine.Settle();
    }

    void LogInByUserName(const QString& user, const QString& password)
    {
        OpenLoginPage();
        Panel().LoginGotoUserPassPageBtnClicked();
        // Gives the page change its time before the fields of the user name page are typed into.
        engine.Advance(1s);
        app.Type("loginUserInput", user);
        app.Type("loginPassInput", password);
        app.Tap("loginSubmitUserPassBtn");
        engine.Settle();
    }

    // The restart dialog locks back; its OK empties the preferences and quits, and the next start is that account.
    void ExpectRestartInto(const standin::Account& account)
    {
        EXPECT_EQ(app.TextOf("DialogBox/contentText"), Texts::Get("Restart"));
        EXPECT_FALSE(app.Shows("DialogBox/leftButton"));
        // The active user is already the new account while the dialog is still up, before any
        // restart.
        EXPECT_EQ(NetworkManager::ActiveUser->ID, account.ID);
        EXPECT_TRUE(BackManager::instance->DontDoAnything());
        app.PressBack();
        engine.Settle();
        EXPECT_TRUE(app.Shows("DialogBox"));

        // A marker with no other use here: if it is gone after the next start, the preferences
        // were emptied on the way.
        Preferences::Instance->SetInt("rated", 1);
        app.Tap("rightButton");
        EXPECT_TRUE(app.HasQuit());
        // Entering again plays the part of the next start. The checks below then prove that the
        // account came back from the server's record of the device and not from anything kept in
        // the preferences.
        EnterMainScene();
        EXPECT_FALSE(Preferences::Instance->HasKey("rated"));
        EXPECT_EQ(NetworkManager::ActiveUser->ID, account.ID);
        EXPECT_EQ(standIn.accounts.OfDevice(app.DeviceId()).ID, account.ID);
    }
};

// A guest's sign-up on a second device, with the number that the first one registered, goes on into logging in to that
// account.
TEST_F(Login, ASignUpWithANumberTakenOnAnotherDeviceLogsInUnaskedAndRestartsAsThatAccount)
{
    const standin::Account& owner = RegisteredOnAnotherDevice();
    EnterMainScene();
    // Forgets the traffic of both starts, so that the counts below cover the sign-up alone.
    hub.ForgetReceived();
    TapToSettingsEntry(app, "regBtn");
    ASSERT_TRUE(IsOpen(WindowType::ProfileRegPhone));
    app.Type("phoneInput", Number);
    app.Tap("submitPhoneBtn");
    engine.Settle();
    // Nothing on a login page was tapped, so this one request shows that the sign-up itself went
    // on to ask for a login code.
    ASSERT_EQ(hub.Received<GetTokenByPhoneReq>().size(), 1);
    EXPECT_EQ(hub.Received<GetTokenByPhoneReq>()[0].Phone, Number);
    EXPECT_TRUE(IsOpen(WindowType::ProfileLoginOtp));
    EXPECT_EQ(LoginFields().loginPhoneInput, Number);

    // The code is neither typed nor submitted by hand. The arriving text alone has to lead to
    // exactly one login request.
    app.Phone().Arrive(QString("Pimora code %1").arg(TextedCode()));
    engine.Settle();
    ASSERT_EQ(hub.Received<NimboLoginReq>().size(), 1);
    const NimboLoginReq sent = hub.Received<NimboLoginReq>()[0];
    EXPECT_EQ(sent.RegistrationType, RegistrationType::Phone);
    EXPECT_EQ(sent.Token, TextedCode());
    EXPECT_EQ(sent.Version, 1050);
    EXPECT_EQ(sent.DeviceID, app.DeviceId());
    // A phone login leaves the user name empty, just as a login by user name leaves the phone
    // empty and the token at 0.
    EXPECT_EQ(sent.Username, "");
    EXPECT_FALSE(IsOpen(WindowType::ProfileLoginOtp));
    ExpectRestartInto(owner);
}

// The reverse hand-over: a login with a number that no account has moves to the registration code
// page and takes the number along into the sign-up form.
TEST_F(Login, AnUnknownNumberGoesOnIntoRegistration)
{
    AskForCode();
    EXPECT_EQ(hub.Received<RegisterPhoneNumberReq>().size(), 1);
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegOtp));
    EXPECT_EQ(Form().phoneInput, Number);
}

// Sign-up and login agree on a deleted account's number, so the hand-over stops at a toast.
TEST_F(Login, ADeletedAccountsNumberEndsInOneToast)
{
    // Marked before the code is asked for, as the server's answer depends on it. One request of
    // each kind shows that login hands over to sign-up once and is not sent back again.
    RegisteredElsewhere().Deleted = true;
    AskForCode();
    EXPECT_TRUE(Toasted("RegisterPhoneNumberError.DeletedAccount"));
    EXPECT_EQ(hub.Received<GetTokenByPhoneReq>().size(), 1);
    EXPECT_EQ(hub.Received<RegisterPhoneNumberReq>().size(), 1);
}

TEST_F(Login, TheDevicesOwnNumberAndBadCodesSendNothing)
{
    Player().Phone = Number;
    Reconnect();
    AskForCode();
    EXPECT_TRUE(Toasted("Already_Registered"));
    EXPECT_THAT(hub.Received<GetTokenByPhoneReq>(), IsEmpty());

    // No code was asked for, so the page is shown directly.
    Panel().ShowPage(WindowType::ProfileLoginOtp, true);
    // An empty code and one that is not a number get different toasts, and neither may reach the
    // server. The spaces around "1a" make no difference to that.
    for (const auto& [code, toast] : {std::pair("", "Enter_Code"), {" 1a ", "Wrong_Code"}}) {
        LoginFields().loginOtpInput = code;
        Panel().LoginSubmitOtpBtnClicked();
        EXPECT_TRUE(Toasted(toast)) << code;
    }
    EXPECT_THAT(hub.Received<NimboLoginReq>(), IsEmpty());
}

TEST_F(Login, AWrongCodeOrPasswordSaysSoAndMovesNothing)
{
    RegisteredElsewhere();
    standin::CreateWithPassword(standIn, "sara", "secret");
    AskForCode();
    // One more than the texted code is sure to be wrong and is still a number, unlike the
    // malformed codes of the test before.
    app.Type("loginOtpInput", QString::number(TextedCode() + 1));
    app.Tap("loginSubmitOtpBtn");
    EXPECT_TRUE(Toasted("Wrong_Code"));

    UI_Manager::Instance->CloseWindow(WindowType::ProfileLoginOtp);
    LogInByUserName("sara", "guess");
    EXPECT_TRUE(Toasted("Wrong_UserPass"));
    // A name without an account gets another toast than a wrong password does.
    LogInByUserName("nobody", "guess");
    EXPECT_TRUE(Toasted("Not_Found"));
    // After all three failures the device still belongs to the same player, and the back button is
    // not locked as it is after a success.
    EXPECT_EQ(standIn.accounts.OfDevice(app.DeviceId()).ID, Player().ID);
    EXPECT_FALSE(BackManager::instance->DontDoAnything());
}

// Each login has its own toasts for the errors of the one enum.
TEST_F(Login, TheTwoLoginsToastTheirOwnErrors)
{
    OpenLoginPage();
    // A null toast means that this login must stay silent on that error. With WrongToken, for
    // example, the phone login shows "Wrong_Code" and the user name login shows nothing.
    const struct {
        LoginErrors error;
        const char* byPhone;
        const char* byUserName;
    } cases[] = {
        {LoginErrors::WrongToken, "Wrong_Code", nullptr},
        {LoginErrors::AccoutnNotFound, "Not_Found", "Not_Found"},
        {LoginErrors::WrongPassword, nullptr, "Wrong_UserPass"},
        {LoginErrors::AccountIsDeleted, "RegisterPhoneNumberError.DeletedAccount",
         "RegisterPhoneNumberError.DeletedAccount"},
    };
    // Filled in so that a submit is not stopped by an empty field and gets as far as the reply set
    // below.
    LoginFields().loginPhoneInput = Number;
    LoginFields().loginUserInput = "sara";
    LoginFields().loginPassInput = "secret";
    for (const auto& [error, byPhone, byUserName] : cases) {
        hub.Answer<NimboLoginReq>(NimboLoginRes{.Error = error});
        for (const auto& [submit, toast] : {std::pair(&UI_RegisterLoginPanel::LoginSubmitOtpBtnClicked, byPhone),
                                            {&UI_RegisterLoginPanel::LoginSubmitUserPassBtnClicked, byUserName}}) {
            // Without this wait, the phone login's toast could still be showing when the user name
            // login is checked for having none.
            engine.Advance(5s); // the last toast leaves
            LoginFields().loginOtpInput = "12345";
            (Panel().*submit)();
            engine.Settle();
            if (toast)
                EXPECT_TRUE(Toasted(toast)) << toast;
            else
                EXPECT_FALSE(app.Shows("SnackbarItem")) << wire::EnumName(error).toStdString();
        }
    }
}

// A success that lacks the account's record cannot be followed into a restart.
TEST_F(Login, ASuccessWithoutTheAccountChangesNothing)
{
    // Kept from before the login, to compare with the active user afterwards.
    const int me = Player().ID;
    hub.Answer<NimboLoginReq>(NimboLoginRes{.Result = true});
    LogInByUserName("sara", "secret");
    EXPECT_TRUE(Toasted("Error"));
    EXPECT_FALSE(app.Shows("DialogBox"));
    EXPECT_FALSE(BackManager::instance->DontDoAnything());
    EXPECT_EQ(NetworkManager::ActiveUser->ID, me);
}

// The sign-up form turns into a login by itself: its one submit has to produce a login request
// with the same name and password, and the login page must not stay open.
TEST_F(Login, AUserNameSignUpWithATakenNameLogsInWithTheSameCredentials)
{
    const standin::Account& owner = standin::CreateWithPassword(standIn, "sara", "secret");
    OpenPhonePage();
    Form().userInput = "sara";
    Form().passInput = "secret";
    Panel().SubmitUserPassBtnClicked();
    engine.Settle();
    ASSERT_EQ(hub.Received<NimboLoginReq>().size(), 1);
    const NimboLoginReq sent = hub.Received<NimboLoginReq>()[0];
    EXPECT_EQ(sent.RegistrationType, RegistrationType::UsernamePassword);
    EXPECT_EQ(sent.Username, "sara");
    EXPECT_EQ(sent.Password, "secret");
    EXPECT_EQ(sent.Phone, "");
    EXPECT_EQ(sent.Token, 0);
    EXPECT_FALSE(IsOpen(WindowType::ProfileLoginUserPass));
    ExpectRestartInto(owner);
}

TEST_F(Login, ARecoveryMailLetsThePlayerInOnce)
{
    standin::Account& owner = standin::CreateWithPassword(standIn, "sara", "forgotten");
    owner.Email = "sara@example.com";
    OpenLoginPage();
    Panel().LoginGotoUserPassPageBtnClicked();
    app.Tap("loginForgetBtn");
    engine.Advance(1s);
    app.Type("userInForgetInput", "sara");
    app.Tap("requestForgetPassEmailBtn");
    engine.Settle();
    // With a name but no mail address, the request is not sent at all.
    EXPECT_THAT(hub.Received<ForgetPasswordReq>(), IsEmpty());

    // An address that is not the account's is refused by the server, and the page stays open for
    // another try.
    app.Type("emailInForgetInput", "someone@example.com");
    app.Tap("requestForgetPassEmailBtn");
    EXPECT_TRUE(Toasted("Not_Found"));
    EXPECT_TRUE(IsOpen(WindowType::ProfileLoginForgetPass));

    app.Type("emailInForgetInput", "sara@example.com");
    app.Tap("requestForgetPassEmailBtn");
    EXPECT_TRUE(Toasted("Sent"));
    EXPECT_FALSE(IsOpen(WindowType::ProfileLoginForgetPass));
    // The page closes on success but the typed address is kept.
    EXPECT_EQ(LoginFields().emailInForgetInput, "sara@example.com");

    const QString password = standin::MailedPassword(standIn, "sara@example.com");
    ASSERT_FALSE(password.isEmpty());
    app.Type("loginUserInput", "sara");
    app.Type("loginPassInput", password);
    app.Tap("loginSubmitUserPassBtn");
    engine.Settle();
    EXPECT_EQ(app.TextOf("DialogBox/contentText"), Texts::Get("Restart"));
    // The mailed password has taken the place of the forgotten one, which no longer works.
    EXPECT_TRUE(standin::HasPassword(standIn, owner, password));
    EXPECT_FALSE(standin::HasPassword(standIn, owner, "forgotten"));
}

TEST_F(Login, ARecoveryReplyOfOkCountsAsSentAndOthersSayWhy)
{
    OpenLoginPage();
    LoginFields().userInForgetInput = "sara";
    LoginFields().emailInForgetInput = "sara@example.com";
    // The error decides and not the result flag: the first reply has Result false with the error
    // OK, and still counts as sent.
    const std::pair<ForgetPasswordRes, const char*> cases[] = {
        {{.Result = false, .Error = ForgetPasswordErrors::OK}, "Sent"},
        {{.Error = ForgetPasswordErrors::UsernameIsNull}, "Not_Found"},
        {{.Error = ForgetPasswordErrors::NotMatchUsernameAndEmail}, "Not_Found"},
        {{.Error = ForgetPasswordErrors::SendEmailError}, "Error"},
    };
    for (const auto& [reply, toast] : cases) {
        hub.Answer<ForgetPasswordReq>(reply);
        Panel().RequestForgetPassEmailClicked();
        EXPECT_TRUE(Toasted(toast)) << toast;
    }
}

TEST_F(Login, TheCodePageKeepsItsCountdownUntilTheWindowCloses)
{
    RegisteredElsewhere();
    AskForCode();
    // The countdown starts from two minutes, so 1:59 is its first reading here. After 30 s it has
    // to read 1:29, even though the page was opened again, which must not restart it.
    EXPECT_EQ(LoginFields().loginResentTimerText, "1:59");
    engine.Advance(30s);
    Panel().OpenLoginOtpPage();
    engine.Settle();
    EXPECT_EQ(LoginFields().loginResentTimerText, "1:29");

    // Closing the whole window does end the countdown, so the next opening starts from 1:59 again.
    // The 120 s that follow outlast the 119 s left, and the resend button appears.
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);
    engine.Advance(1s);
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    Panel().OpenLoginOtpPage();
    engine.Settle();
    EXPECT_EQ(LoginFields().loginResentTimerText, "1:59");
    engine.Advance(120s);
    EXPECT_TRUE(app.Shows("loginResendOtpBtn"));
}

} // namespace
