// Registration by phone code or by user name, the nickname and invite-code page that follows a phone sign-up, and the
// reward dialogs with their claims: the part of the own profile window that turns a guest into a registered player.

#include "people/account/registration/CodePages.h"
#include "people/account/registration/RegistrationEvents.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/UI_RegisterLoginPanel.h"

#include "chat/manager/ChatManager.h"
#include "codec/Enum.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "platform/texts/TextMessages.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/WesternDigits.h"

#include <QRegularExpression>

using namespace nimbo;

namespace {

// The first is the gap between digits, the second lets the finished code be seen before it is
// sent: five digits take 5 x 0.3 s plus 1 s, so 2.5 s in all.
constexpr Seconds AutoFillStep = 0.3s;
constexpr Seconds AutoFillPause = 1s;

const GameConfigs& Configs()
{
    return *NetworkManager::Configs->Configs;
}

LongerUserInfo& EditActiveUser()
{
    return NetworkManager::ActiveUser.Edit();
}

} // namespace

// Gives the phone, code, user-name and forgotten-password pages a callback that empties their own
// inputs and leaves the others alone. The nickname page gets none, and the invite code typed
// beside the user name is not covered: ClearRegistrationInputs empties that one. The pages must
// exist already, as each Page result is used directly.
void UI_RegisterLoginPanel::SetUpAccountPages()
{
    Page(WindowType::ProfileRegPhone)->clearInputs = [this] { registration->Set(registration->phoneInput, {}); };
    Page(WindowType::ProfileRegOtp)->clearInputs = [this] { registration->Set(registration->otpInput, {}); };
    Page(WindowType::ProfileRegUserPass)->clearInputs = [this] {
        registration->Set(registration->userInput, {});
        registration->Set(registration->passInput, {});
    };
    Page(WindowType::ProfileLoginPhone)->clearInputs = [this] { login->Set(login->loginPhoneInput, {}); };
    Page(WindowType::ProfileLoginOtp)->clearInputs = [this] { login->Set(login->loginOtpInput, {}); };
    Page(WindowType::ProfileLoginUserPass)->clearInputs = [this] {
        login->Set(login->loginUserInput, {});
        login->Set(login->loginPassInput, {});
    };
    Page(WindowType::ProfileLoginForgetPass)->clearInputs = [this] {
        login->Set(login->userInForgetInput, {});
        login->Set(login->emailInForgetInput, {});
    };
}

// A countdown cut off midway does not reach the line that lowers its flag. Left true, the flag
// would keep OpenOtpPage and OpenLoginOtpPage from starting the next one. The seconds need no
// reset, since a countdown sets them itself.
void UI_RegisterLoginPanel::ResetAccountPages()
{
    timerIsRunning = false;
    loginTimerIsRunning = false;
}

// No code page waits once the window has gone.
void UI_RegisterLoginPanel::OnDeactivated()
{
    // Asked to stop only if this window has subscribed, so it does not silence a listener that it
    // had no part in.
    if (m_listensForTexts && platform::TextMessages::Instance)
        platform::TextMessages::Instance->StopListening();
    UI_WindowBase::OnDeactivated();
}

// The nickname and the invite code of the nickname page are left out. The Google sign-in fills in
// a nickname before that page opens, and a clear between the two would lose the suggestion.
void UI_RegisterLoginPanel::ClearRegistrationInputs()
{
    for (QString* input : {&registration->phoneInput, &registration->otpInput, &registration->userInput,
                           &registration->passInput, &registration->inviteCodeInput})
        registration->Set(*input, {});
}

void UI_RegisterLoginPanel::ListenForCode(const QString& phone)
{
    platform::TextMessages* texts = platform::TextMessages::Instance;
    if (!texts)
        return;
    // The flag lets repeated submits and resends share one subscription; a second one would handle
    // the same text twice.
    if (!m_listensForTexts) {
        texts->Received.Subscribe(this, &UI_RegisterLoginPanel::OnSmsReceive);
        m_listensForTexts = true;
    }
    texts->Listen(phone);
}

void UI_RegisterLoginPanel::SubmitPhoneBtnClicked()
{
    const QString number = WesternDigits(registration->phoneInput);
    if (!IsPhoneNumber(number)) {
        Toast("Not_Valid");
        return;
    }
    // The answer handler uses this copy for the code page and for the switch to login, whatever
    // the field holds by then.
    insertedPhoneNumberForRegister = number;
    ListenForCode(number);
    Request(this, NetworkManager::SubmitMobile, number).WithOverlay().Then([this](const RegisterPhoneNumberRes& res) {
        SubmitPhoneResult(res);
    });
    // After a submit on either side just one of the two flags is true, so the latest submit
    // decides where a received code goes.
    isOtpForReg = true;
    isOpForLogin = false;
}

void UI_RegisterLoginPanel::SubmitPhoneResult(const RegisterPhoneNumberRes& res)
{
    if (res.Result) {
        OpenOtpPage();
        return;
    }
    Log::Info("[UI_RegisterLoginPanel] " + wire::EnumName(res.Error));
    if (res.Error == RegisterPhoneNumberError::DeletedAccount) {
        Toast("RegisterPhoneNumberError.DeletedAccount");
    } else if (res.Error == RegisterPhoneNumberError::DuplicatePhoneNumber) {
        // The number has an account already: log in to it instead, unasked.
        BackManager::instance->BackToHome();
        // Replays the player's own way to the login page, then fills in the number and submits it.
        // The field must be set before the last call, which reads the number from there.
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        SettingClicked();
        LoginClicked();
        login->Set(login->loginPhoneInput, insertedPhoneNumberForRegister);
        LoginSubmitPhoneBtnClicked();
    }
}

void UI_RegisterLoginPanel::GotoUserPassPageBtnClicked()
{
    ShowPage(WindowType::ProfileRegUserPass, true);
}

void UI_RegisterLoginPanel::OpenOtpPage()
{
    ShowPage(WindowType::ProfileRegOtp, true);
    registration->Set(registration->codeSentTo, insertedPhoneNumberForRegister);
    // A countdown still running is left to finish: a second one would share resendOtpTime and make
    // it fall twice as fast.
    if (!timerIsRunning)
        StartRoutine(this, ResendOtpTimer());
}

Routine UI_RegisterLoginPanel::ResendOtpTimer()
{
    co_await CountDownToResend({
        .seconds = resendOtpTime,
        .running = timerIsRunning,
        .showTime = [this](const QString& time) { registration->Set(registration->resentTimerText, time); },
        .showResend = [this](bool shown) { registration->Set(registration->resendOtpBtnShown, shown); },
    });
}

void UI_RegisterLoginPanel::ResendOtpBtnClicked()
{
    SubmitPhoneBtnClicked();
}

void UI_RegisterLoginPanel::BackFromOtpBtnClicked()
{
    Log::Info("BackFromOtpBtnClicked");
    UI_Manager::Instance->OpenWindow(WindowType::ProfileRegPhone);
    BackManager::instance->BackClicked();
}

void UI_RegisterLoginPanel::SubmitOtpBtnClicked()
{
    if (IsBlank(registration->otpInput)) {
        Toast("Enter_Code");
        return;
    }
    const std::optional<int> code = ParseCode(registration->otpInput);
    if (!code) {
        Toast("Wrong_Code");
        return;
    }
    Request(this, NetworkManager::VerifiyRegisterToken, WesternDigits(registration->phoneInput), *code, Text(""))
        .WithOverlay()
        .Then([this](const RegisterAccountRes& res) { SubmitOtpResult(res); });
}

void UI_RegisterLoginPanel::SubmitOtpResult(const RegisterAccountRes& res)
{
    if (!res.Result) {
        if (res.RegisterAccountError == RegisterAccountError::WrongToken
            || res.RegisterAccountError == RegisterAccountError::WrongInviteCode)
            Toast("Wrong_Code");
        return;
    }
    for (const WindowType page : {WindowType::ProfileRegPhone, WindowType::ProfileRegOtp, WindowType::ProfileSetting})
        ShowPage(page, false);
    ShowMainPage(false);
    ShowPage(WindowType::ProfileRegNickname, true);
    Toast("Successful");
    if (platform::TextMessages::Instance)
        platform::TextMessages::Instance->StopListening();

    // A reference, so the edits reach the active player's record and not a copy. They come before
    // RefreshOtherWindowsRegisterStates, so that whoever it tells finds a verified player.
    LongerUserInfo& user = EditActiveUser();
    user.IsVerified = true;
    user.VerifyTime = DateTime::From(Clock::Instance->UtcNow());
    user.Phone = WesternDigits(registration->phoneInput);
    // No invitation part yet: the invite code is asked for on the nickname page, and
    // OnSubmitNicknameAndInvitecode deals with its reward.
    ShowRegisterRewardDialog(Configs().RegistrationInfo.RegistrationReward->Coin, 0, false, true);
    RefreshOtherWindowsRegisterStates();
    GameAnalyticsManager::DesignEvent("Register:Success");
}

void UI_RegisterLoginPanel::OnSmsReceive(const QString& message)
{
    // Only a code page that waits takes a code.
    if (!IsOpen || (!isOtpForReg && !isOpForLogin))
        return;
    // Takes the first run of ASCII digits: "Code 4821, valid 2 minutes" gives "4821". A text
    // without such digits is dropped, and Otp keeps its earlier value.
    static const QRegularExpression digits("([0-9]+)");
    const QRegularExpressionMatch match = digits.match(message);
    if (!match.hasMatch())
        return;
    Otp = match.captured(1);

    if (isOtpForReg) {
        // A further text replaces the fill in progress; two at once would mix their digits in the
        // same field.
        m_autoFill.Cancel();
        m_autoFill = StartRoutine(this, DoAutoFill());
    } else if (isOpForLogin) {
        login->Set(login->loginOtpInput, Otp);
        LoginSubmitOtpBtnClicked();
    }
}

Routine UI_RegisterLoginPanel::DoAutoFill()
{
    // However the fill ends, the player can submit by hand again.
    struct GiveBack {
        // The guard lives in the routine's frame, so its destructor runs on a normal end and also
        // when the frame is destroyed during a wait. The form must outlive the routine.
        RegistrationForm* form;
        ~GiveBack()
        {
            form->Set(form->submitOtpBtnShown, true);
            form->Set(form->cancelAutofillTextShown, true);
        }
    } giveBack{registration};

    registration->Set(registration->cancelAutofillTextShown, false);
    registration->Set(registration->submitOtpBtnShown, false);
    // Whatever was typed by hand goes first, as the digits below are appended.
    registration->Set(registration->otpInput, {});
    // A copy, since OnSmsReceive can overwrite Otp while the loop waits.
    const QString code = Otp;
    for (const QChar digit : code) {
        // For "4821" the field shows 4, 48, 482 and 4821, 0.3 s apart.
        registration->Set(registration->otpInput, registration->otpInput + digit);
        co_await Wait(AutoFillStep);
    }
    co_await Wait(AutoFillPause);
    registration->Set(registration->submitOtpBtnShown, true);
    SubmitOtpBtnClicked();
}

void UI_RegisterLoginPanel::SubmitUserPassBtnClicked()
{
    Log::Info("SubmitUserPassBtnClicked");
    const QString user = registration->userInput;
    const QString password = registration->passInput;
    // A user name needs three characters, so "ab" is refused and "abc" passes; a password need
    // only be non-empty. Both failures show the same toast.
    if (user.isEmpty() || password.isEmpty() || user.size() <= 2) {
        Toast("Least3letters");
        return;
    }
    // Kept for the DuplicateUsername answer, which tries a login with the same pair.
    insertedUserNameForRegister = user;
    insertedPasswordForRegister = password;
    Request(this, NetworkManager::RegisterWithUserPassword, user, password,
            WesternDigits(registration->inviteCodeInput))
        .WithOverlay()
        .Then([this](const RegisterAccountRes& res) { SubmitUserPassResult(res); });
}

void UI_RegisterLoginPanel::SubmitUserPassResult(const RegisterAccountRes& res)
{
    if (res.Result) {
        LongerUserInfo& user = EditActiveUser();
        user.IsVerified = true;
        user.VerifyTime = DateTime::From(Clock::Instance->UtcNow());
        user.Nickname = registration->userInput;
        user.Username = registration->userInput;
        Toast("Successful");
        ShowRegisterRewardDialog(Configs().RegistrationInfo.RegistrationReward->Coin, Configs().InvitationReward->Coin,
                                 res.HasInviteCode, true);
        RefreshOtherWindowsRegisterStates();
        GameAnalyticsManager::DesignEvent("Register:Success");
        UI_Manager::Instance->UpdateAvatarAndResources(false, false, false, false, true);
        for (const WindowType page :
             {WindowType::ProfileRegPhone, WindowType::ProfileRegUserPass, WindowType::ProfileSetting})
            ShowPage(page, false);
        ShowMainPage(false);
        return;
    }
    switch (res.RegisterAccountError) {
    case RegisterAccountError::WrongInviteCode:
        Toast("Wrong_Code");
        // Only the code is emptied: user name and password stay, so the player can submit again
        // with another code or none.
        registration->Set(registration->inviteCodeInput, {});
        break;
    case RegisterAccountError::DuplicateUsername:
        // The user name is taken: perhaps it is the player's own, so log in with the same credentials, unasked.
        BackManager::instance->BackToHome();
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        SettingClicked();
        LoginClicked();
        LoginGotoUserPassPageBtnClicked();
        // Taken from the kept copies, as the registration fields may have been emptied on the way.
        login->Set(login->loginUserInput, insertedUserNameForRegister);
        login->Set(login->loginPassInput, insertedPasswordForRegister);
        LoginSubmitUserPassBtnClicked();
        break;
    default:
        break;
    }
}

void UI_RegisterLoginPanel::BackFromUserPassBtnClicked()
{
    Log::Info("BackFromUserPassBtnClicked");
    BackManager::instance->BackClicked();
}

void UI_RegisterLoginPanel::SubmitNicknameAndInvitecodeClicked()
{
    // One of the two is enough: a nickname alone or an invite code alone.
    if (IsBlank(registration->nicknameInput) && IsBlank(registration->inviteCodeInOtpInput)) {
        Toast("All_Empty");
        return;
    }
    Request(this, NetworkManager::ChangeNickname, registration->nicknameInput,
            WesternDigits(registration->inviteCodeInOtpInput), false)
        .WithOverlay()
        .Then([this](const ChangeNicknameRes& res) { OnSubmitNicknameAndInvitecode(res); });
}

void UI_RegisterLoginPanel::OnSubmitNicknameAndInvitecode(const ChangeNicknameRes& res)
{
    if (res.Result) {
        ShowPage(WindowType::ProfileRegNickname, false);
        // The first amount is 0, so without an invite code the total is 0 and no dialog opens;
        // with one, the dialog's button claims the invitation reward.
        ShowRegisterRewardDialog(0, Configs().InvitationReward->Coin, res.HasInviteCode, false);
        // When only an invite code was sent, the name in the record is kept.
        if (!registration->nicknameInput.isEmpty()) {
            EditActiveUser().Nickname = registration->nicknameInput;
            UI_Manager::Instance->UpdateAvatarAndResources(false, false, false, false, true);
        }
        RefreshOtherWindowsRegisterStates();
        return;
    }
    static const std::map<ChangeProfileErrors, QString> toasts{
        {ChangeProfileErrors::ReachedLimit, "ChangeProfileErrors.ReachedLimit"},
        {ChangeProfileErrors::HasVIPLimit, "Need_Vip"},
        {ChangeProfileErrors::DuplicateNickname, "ChangeProfileErrors.DuplicateNickname"},
        {ChangeProfileErrors::BadWord, "ChangeProfileErrors.BadWord"},
        {ChangeProfileErrors::WrongInviteCode, "Wrong_Code"},
    };
    if (const auto found = toasts.find(res.Error); found != toasts.end())
        Toast(found->second);
}

void UI_RegisterLoginPanel::BackFromNicknameClicked()
{
    Log::Info("BackFromNicknameClicked");
    BackManager::instance->BackClicked();
}

// Opens the dialog and ties the claim to its button: the reward is asked for when the player taps,
// and added only after the hub has answered. usedInviteCode shapes the amount,
// isRegistrationReward picks which claim is sent.
void UI_RegisterLoginPanel::ShowRegisterRewardDialog(int registerCoinReward, int invitationCoinReward,
                                                     bool usedInviteCode, bool isRegistrationReward)
{
    // No dialog here also means no claim, as the claim hangs on its button.
    if (NetworkManager::ActiveUser->LangCode == NimboLanguages::EN)
        return;
    // With 500 for registering and 200 for the invitation, a used code gives 700 and no code gives
    // 500. Negative parts count as 0 in the sum, so -1 and 200 give 200.
    const int amount
        = usedInviteCode ? std::max(registerCoinReward, 0) + std::max(invitationCoinReward, 0) : registerCoinReward;
    if (amount <= 0)
        return;

    // Runs after this method has returned, so the two flags are captured by value.
    const auto claim = [this, usedInviteCode, isRegistrationReward](bool) {
        if (isRegistrationReward) {
            Request(this, NetworkManager::ClaimRegistrationReward, usedInviteCode)
                .WithOverlay()
                .OnNull([] { Toast("Error"); })
                .Then([this](const ClaimRegistrationRewardRes& res) { OnClaimRegistrationReward(res); });
        } else {
            Request(this, NetworkManager::ClaimInvitationReward, NetworkManager::ActiveUser->ID)
                .WithOverlay()
                .OnNull([] { Toast("Error"); })
                .Then([this](const ClaimInvitationRewardRes&) { OnClaimInvitationReward(); });
        }
    };
    DialogBoxManager::instance->NewDialogBox(
        this, {.title = LocalText::Key("Registration_reward"),
               .content = LocalText([amount] { return Texts::Number(amount) + " " + Texts::Get("coins_rewarded"); }),
               .onRightButtonClick = claim});
}

void UI_RegisterLoginPanel::OnClaimRegistrationReward(const ClaimRegistrationRewardRes& res)
{
    // The answer, not the flag sent with the claim, decides about the invitation part. Two
    // separate calls keep the labels "Ref_receive" and "Registration" apart.
    if (res.HasInviteCode)
        ResourceManager::instance->IncreaseReward(Configs().InvitationReward, 0, "Extra", "Ref_receive");
    ResourceManager::instance->IncreaseReward(Configs().RegistrationInfo.RegistrationReward, 0, "Extra",
                                              "Registration");
}

void UI_RegisterLoginPanel::OnClaimInvitationReward()
{
    ResourceManager::instance->IncreaseReward(Configs().InvitationReward, 0, "Extra", "Ref_receive");
}

// Call it once the player record has been edited, so that subscribers who look at the record find
// the new state.
void UI_RegisterLoginPanel::RefreshOtherWindowsRegisterStates()
{
    people::accountRegistered.Raise();
    if (ChatManager::instance)
        ChatManager::instance->RefreshChatIsNotAvailables();
    UI_Manager::Instance->headerPanel->RegisterCompeleted();
}
