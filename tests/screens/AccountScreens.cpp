/*
 * Draws the sign-up, login and dialog pages of the account panel for a player who opens it from
 * the main scene. The fixture switches on username registration, enters the scene and opens the
 * window, so Panel has an instance to return once a test begins. Tests then type into the app or
 * call the panel directly, let engine time pass and draw the result under a name.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"

namespace {

struct AccountScreens : AppTest {
    AccountScreens()
    {
        // This goes in before the main scene is entered, so the type is already active when the
        // window opens.
        standIn.configs.RegistrationInfo.RegistraionTypeStatuses.Edit().push_back(
            {.RegistrationType = nimbo::RegistrationType::UsernamePassword, .IsActive = true});
        EnterMainScene();
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {1});
        engine.Advance(1s);
    }

    static UI_RegisterLoginPanel& Panel() { return *UI_RegisterLoginPanel::instance; }

    // Jumps straight to a page, without the steps that normally lead there, and gives it a second
    // before drawing.
    void Draw(WindowType page, const QString& name)
    {
        Panel().ShowPage(page, true);
        engine.Advance(1s);
        DrawScreens(app, name);
    }
};

TEST_F(AccountScreens, TheSignUpPages)
{
    // The number is cut short on purpose, to draw the page with unfinished input; the full one
    // follows below.
    app.Type("phoneInput", "0912345");
    Draw(WindowType::ProfileRegPhone, "account-register-phone");

    app.Type("phoneInput", "09123456789");
    app.Tap("submitPhoneBtn");
    engine.Advance(4s);
    // The message can be used only after the number has been submitted. The picture is taken 0.7
    // seconds later, while the submit button is hidden.
    app.Phone().Arrive("code 48213");
    engine.Advance(0.7s);
    Draw(WindowType::ProfileRegOtp, "account-register-code");
    EXPECT_FALSE(app.Shows("submitOtpBtn"));
    engine.Advance(10s); // the made-up code is refused, and its toast leaves

    Panel().registration->Set(Panel().registration->userInput, QString("sara_gamer"));
    Panel().registration->Set(Panel().registration->passInput, QString("secret"));
    Draw(WindowType::ProfileRegUserPass, "account-register-username");
    Draw(WindowType::ProfileRegNickname, "account-register-nickname");
}

TEST_F(AccountScreens, TheLoginPages)
{
    Panel().SettingClicked();
    Panel().LoginClicked();
    Draw(WindowType::ProfileLoginPhone, "account-login-phone");
    // The account must exist before the number is submitted, so that the login has somebody to
    // find.
    standIn.accounts.Create().Phone = "09351234567";
    app.Type("loginPhoneInput", "09351234567");
    app.Tap("loginSubmitPhoneBtn");
    // The wait is long enough for the resend button to appear, which the check below confirms.
    engine.Advance(125s);
    Draw(WindowType::ProfileLoginOtp, "account-login-code");
    EXPECT_TRUE(app.Shows("loginResendOtpBtn"));
    Draw(WindowType::ProfileLoginUserPass, "account-login-username");
    Panel().login->Set(Panel().login->userInForgetInput, QString("sara_gamer"));
    Draw(WindowType::ProfileLoginForgetPass, "account-login-forgotten");
}

TEST_F(AccountScreens, TheRewardAndRestartDialogs)
{
    Panel().ShowRegisterRewardDialog(200, 150, true, true);
    engine.Advance(1s);
    DrawScreens(app, "account-reward-dialog");
    // Leaves the first dialog before the second is raised.
    app.PressBack();
    Panel().RestartAfterLogin();
    engine.Advance(1s);
    DrawScreens(app, "account-restart-dialog");
}

} // namespace
