// Login by phone code or by user name and password, which moves this device to an account registered before and ends
// in a restart; and the request for a password-recovery e-mail.

#include "people/account/registration/CodePages.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/UI_RegisterLoginPanel.h"

#include "chat/manager/ChatManager.h"
#include "codec/Enum.h"
#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/texts/TextMessages.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/requests/Request.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/WesternDigits.h"

using namespace nimbo;

namespace {

// The identifier that the device authenticates with, so that the next start signs in as the account logged in to.
Text DeviceId()
{
    // The Google sign-in joins the same two parts by hand, with nothing between them. Change both
    // places together, or the two logins would tie the account to different identifiers.
    return platform::Device::Instance->UniqueIdentifier() + NetworkManager::Instance->authHelper;
}

} // namespace

// Set takes each field by reference, so one that is already empty raises no signal. The two inputs
// of the forgotten-password page are not in the list; that page's clearInputs empties them.
void UI_RegisterLoginPanel::ClearLoginInputs()
{
    for (QString* input :
         {&login->loginPhoneInput, &login->loginOtpInput, &login->loginUserInput, &login->loginPassInput})
        login->Set(*input, {});
}

void UI_RegisterLoginPanel::LoginSubmitPhoneBtnClicked()
{
    const QString number = WesternDigits(login->loginPhoneInput);
    // The second test matters for a guest: an empty stored phone and an empty field would match,
    // and the player would read "Already_Registered" in place of "Not_Valid".
    if (number == NetworkManager::ActiveUser->Phone && !number.isEmpty()) {
        Toast("Already_Registered");
        return;
    }
    if (!IsPhoneNumber(number)) {
        Log::Info("wrong phone");
        Toast("Not_Valid");
        return;
    }
    // Kept apart from the input because the answer comes later: LoginSubmitPhoneResult needs this
    // number for the code page or for the switch to registration.
    insertedPhoneNumberForRegister = number;
    // Listening starts before the code is asked for, so a text that comes quickly is not missed.
    ListenForCode(number);
    Request(this, NetworkManager::GetTokenByPhone, number).WithOverlay().Then([this](const GetTokenByPhoneRes& res) {
        LoginSubmitPhoneResult(res);
    });
    // OnSmsReceive tests isOtpForReg first, so it has to be false for a code to reach the login
    // page.
    isOtpForReg = false;
    isOpForLogin = true;
}

void UI_RegisterLoginPanel::LoginSubmitPhoneResult(const GetTokenByPhoneRes& res)
{
    if (res.Result) {
        OpenLoginOtpPage();
    } else if (res.Error == GetTokenByPhoneErrors::PhoneNotExist) {
        // Nobody has the number yet: register it instead, unasked.
        BackManager::instance->BackToHome();
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        SettingClicked();
        RegisterClicked();
        // SubmitPhoneBtnClicked reads the number from this field, so it is filled in first. That
        // call also turns the two flags round, and the next code then goes to registration.
        registration->Set(registration->phoneInput, insertedPhoneNumberForRegister);
        SubmitPhoneBtnClicked();
    }
}

void UI_RegisterLoginPanel::OpenLoginOtpPage()
{
    ShowPage(WindowType::ProfileLoginOtp, true);
    registration->Set(registration->codeSentTo, insertedPhoneNumberForRegister);
    // A resend passes here too. A second routine beside a running one would take two seconds off
    // loginResendOtpTime for each real one.
    if (!loginTimerIsRunning)
        StartRoutine(this, LoginResendOtpTimer());
}

Routine UI_RegisterLoginPanel::LoginResendOtpTimer()
{
    // Both members are bound by reference: the countdown writes to this window's own state, which
    // is how OpenLoginOtpPage sees it running.
    co_await CountDownToResend({
        .seconds = loginResendOtpTime,
        .running = loginTimerIsRunning,
        .showTime = [this](const QString& time) { login->Set(login->loginResentTimerText, time); },
        .showResend = [this](bool shown) { login->Set(login->loginResendOtpBtnShown, shown); },
    });
}

void UI_RegisterLoginPanel::LoginResendOtpBtnClicked()
{
    LoginSubmitPhoneBtnClicked();
}

void UI_RegisterLoginPanel::LoginGotoUserPassPageBtnClicked()
{
    ShowPage(WindowType::ProfileLoginUserPass, true);
}

void UI_RegisterLoginPanel::LoginForgetBtnClicked()
{
    ShowPage(WindowType::ProfileLoginForgetPass, true);
}

void UI_RegisterLoginPanel::LoginSubmitOtpBtnClicked()
{
    if (IsBlank(login->loginOtpInput)) {
        Toast("Enter_Code");
        return;
    }
    // "0123" becomes 123, while "12a4" gives nothing and is turned away here without a request.
    const std::optional<int> code = ParseCode(login->loginOtpInput);
    if (!code) {
        Toast("Wrong_Code");
        return;
    }
    // One hub call serves both kinds of login. The type tells them apart, and the user name and
    // password stay empty here.
    Request(this, NetworkManager::Login, RegistrationType::Phone, WesternDigits(login->loginPhoneInput), *code,
            Text(""), Text(""), DeviceId())
        .WithOverlay()
        .Then([this](const NimboLoginRes& res) { OnLoginSubmitOtp(res); });
}

void UI_RegisterLoginPanel::LoginSubmitUserPassBtnClicked()
{
    // White space is accepted in both and neither is trimmed, since it may be part of a password.
    if (login->loginUserInput.isEmpty() || login->loginPassInput.isEmpty()) {
        Toast("Wrong_UserPass");
        return;
    }
    Request(this, NetworkManager::Login, RegistrationType::UsernamePassword, Text(""), 0, login->loginUserInput,
            login->loginPassInput, DeviceId())
        .WithOverlay()
        .Then([this](const NimboLoginRes& res) { OnLoginSubmitUserPass(res); });
}

void UI_RegisterLoginPanel::OnLoginSubmitOtp(const NimboLoginRes& res)
{
    if (res.Result) {
        OnLoggedIn(res, {WindowType::ProfileLoginPhone, WindowType::ProfileLoginOtp, WindowType::ProfileSetting});
        return;
    }
    static const std::map<LoginErrors, QString> toasts{
        {LoginErrors::WrongToken, "Wrong_Code"},
        {LoginErrors::AccoutnNotFound, "Not_Found"},
        {LoginErrors::AccountIsDeleted, "RegisterPhoneNumberError.DeletedAccount"},
    };
    if (const auto found = toasts.find(res.Error); found != toasts.end())
        Toast(found->second);
}

void UI_RegisterLoginPanel::OnLoginSubmitUserPass(const NimboLoginRes& res)
{
    Log::Info(">>>>>>>>>> OnLoginSubmitUserPass");
    if (res.Result) {
        OnLoggedIn(res, {WindowType::ProfileLoginPhone, WindowType::ProfileSetting, WindowType::ProfileLoginUserPass});
        return;
    }
    Log::Info(">>>>>>>>>> " + wire::EnumName(res.Error));
    static const std::map<LoginErrors, QString> toasts{
        {LoginErrors::AccoutnNotFound, "Not_Found"},
        {LoginErrors::WrongPassword, "Wrong_UserPass"},
        {LoginErrors::AccountIsDeleted, "RegisterPhoneNumberError.DeletedAccount"},
    };
    if (const auto found = toasts.find(res.Error); found != toasts.end())
        Toast(found->second);
}

// Both logins of this page group end here. The player record is replaced before the avatar and
// resources are refreshed, so that the refresh finds the new account; the restart comes last.
void UI_RegisterLoginPanel::OnLoggedIn(const NimboLoginRes& res, std::initializer_list<WindowType> pagesToHide)
{
    // A success without the account's record cannot be followed into a restart.
    if (!res.UserInfo) {
        Toast("Error");
        return;
    }
    Toast("Successful");
    NetworkManager::ActiveUser = res.UserInfo;
    for (const WindowType page : pagesToHide)
        ShowPage(page, false);
    ShowMainPage(false);
    if (platform::TextMessages::Instance)
        platform::TextMessages::Instance->StopListening();
    UI_Manager::Instance->UpdateAvatarAndResources(true, true, true, true, true);
    if (ChatManager::instance)
        ChatManager::instance->DeleteLastSeenMessagesData();
    RestartAfterLogin();
}

void UI_RegisterLoginPanel::RestartAfterLogin()
{
    // Back is disarmed before the dialog opens, and the dialog does not close on it either, so the
    // player goes on through the button that restarts the game. The Google login ends here as
    // well.
    BackManager::instance->SetDontDoAnything(true);
    DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key("Restart"),
                                                    .onRightButtonClick = [](bool) { NetworkManager::RestartGame(); },
                                                    .closesOnBack = false});
}

void UI_RegisterLoginPanel::RequestForgetPassEmailClicked()
{
    if (IsBlank(login->userInForgetInput) || IsBlank(login->emailInForgetInput))
        return;
    // The address goes first and the user name second; both are strings, so a swap would compile
    // unnoticed.
    Request(this, NetworkManager::ForgetPassword, login->emailInForgetInput, login->userInForgetInput)
        .WithOverlay()
        .Then([this](const ForgetPasswordRes& res) { OnForgetPassword(res); });
}

void UI_RegisterLoginPanel::OnForgetPassword(const ForgetPasswordRes& res)
{
    if (res.Result || res.Error == ForgetPasswordErrors::OK) {
        UI_Manager::Instance->CloseWindow(WindowType::ProfileLoginForgetPass);
        Toast("Sent");
        return;
    }
    switch (res.Error) {
    // One toast for all three, so the player is not told which of the two entries failed to match.
    case ForgetPasswordErrors::EmailNotFound:
    case ForgetPasswordErrors::UsernameIsNull:
    case ForgetPasswordErrors::NotMatchUsernameAndEmail:
        Toast("Not_Found");
        break;
    case ForgetPasswordErrors::SendEmailError:
        Toast("Error");
        break;
    default:
        break;
    }
}
