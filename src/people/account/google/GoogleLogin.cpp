// Registration and login with a Google account, on the phone registration and login pages of the own profile window.
// A new account goes on as a phone sign-up does, to the nickname page and the registration reward; an account known
// before moves this device to it, which ends in the restart.

#include "people/account/google/GoogleAuthManager.h"
#include "people/account/registration/RegistrationForm.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/UI_RegisterLoginPanel.h"

#include "chat/manager/ChatManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Resources.h"
#include "platform/Device.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QScopeGuard>

using namespace nimbo;

namespace {

constexpr int ServerRefusal = 110;

void Toast(const QString& text)
{
    if (SnackbarManager::instance)
        SnackbarManager::instance->NewSnackbar(text);
}

void ToastError(int code)
{
    Toast(Texts::Get("Error") + " code:" + QString::number(code));
}

void ToastRefusal()
{
    Toast(Texts::Get("Error") + " code: " + QString::number(ServerRefusal));
}

} // namespace

void UI_RegisterLoginPanel::LoginWithGoogle()
{
    if (!m_googleOverlay) {
        m_googleOverlay = true;
        UI_Manager::Instance->ShowLoading();
    }
    google->SignInWithGoogle([this](const QString& givenName, const QString& email,
                                    const QString& idToken) { OnSignInSucceeded(givenName, email, idToken); },
                             [this](int errorCode) { OnSignInFailed(errorCode); });
}

void UI_RegisterLoginPanel::ReleaseGoogleOverlay()
{
    if (std::exchange(m_googleOverlay, false))
        UI_Manager::Instance->HideLoading();
}

// The identity token stays here: the hub is told only the address.
void UI_RegisterLoginPanel::OnSignInSucceeded(const QString& displayName, const QString& email, const QString&)
{
    m_googleSignIn = StartRoutine(this, GoogleSignInSucceededIE(displayName, email));
    if (!m_googleSignIn.IsRunning())
        ReleaseGoogleOverlay();
}

void UI_RegisterLoginPanel::OnSignInFailed(int errorCode)
{
    m_googleSignIn = StartRoutine(this, GoogleSignInFailedIE(errorCode));
    if (!m_googleSignIn.IsRunning())
        ReleaseGoogleOverlay();
}

// The overlay goes however the routine ends, also when the window is hidden first.
Routine UI_RegisterLoginPanel::GoogleSignInSucceededIE(QString givenName, QString email)
{
    const auto release = qScopeGuard([this] { ReleaseGoogleOverlay(); });
    co_await NextFrame();
    registration->Set(registration->nicknameInput, givenName + QString::number(Random::Instance->Range(10, 99)));
    Log::Info("NetworkManager.RegisterWithGoogle");
    const Text deviceId = platform::Device::Instance->UniqueIdentifier() + NetworkManager::Instance->authHelper;
    // The request holds the overlay from here on; it waits until the device is authenticated at the hub.
    Request(this, NetworkManager::RegisterWithGoogle, deviceId, Text(email))
        .WithOverlay(true)
        .OnNull(ToastRefusal)
        .Then([this](const GoogleSignInRes& res) { OnGoogleSignInSucceeded(res); });
}

Routine UI_RegisterLoginPanel::GoogleSignInFailedIE(int errorCode)
{
    const auto release = qScopeGuard([this] { ReleaseGoogleOverlay(); });
    co_await NextFrame();
    Log::Info("Failed to sign in. errorCode:" + QString::number(errorCode));
    ToastError(errorCode);
}

void UI_RegisterLoginPanel::OnGoogleSignInSucceeded(const GoogleSignInRes& res)
{
    if (!res.Result) {
        ToastRefusal();
        return;
    }
    // A success without the account's record is read as a refusal: it would leave the device in between.
    if (!res.UserInfo) {
        Toast(Texts::Get("Error"));
        return;
    }
    const auto hideAccountPages = [this] {
        for (const WindowType page :
             {WindowType::ProfileRegPhone, WindowType::ProfileLoginPhone, WindowType::ProfileSetting})
            ShowPage(page, false);
        ShowMainPage(false);
    };

    if (res.SignedInOrSignedUp == SignedInOrSignedUp::SignUp) {
        hideAccountPages();
        ShowPage(WindowType::ProfileRegNickname, true);
        Toast(Texts::Get("Successful"));
        LongerUserInfo& user = NetworkManager::ActiveUser.Edit();
        user.IsVerified = true;
        user.VerifyTime = DateTime::From(Clock::Instance->UtcNow());
        user.Email = res.UserInfo->Email;
        const Record<RewardInfo>& reward = NetworkManager::Configs->Configs->RegistrationInfo.RegistrationReward;
        ShowRegisterRewardDialog(reward ? reward->Coin : 0, 0, false, true);
        RefreshOtherWindowsRegisterStates();
        GameAnalyticsManager::DesignEvent("Register:Success");
    } else {
        Toast(Texts::Get("Successful"));
        hideAccountPages();
        if (ChatManager::instance)
            ChatManager::instance->DeleteLastSeenMessagesData();
        RestartAfterLogin();
    }
    UI_Manager::Instance->UpdateAvatarAndResources(true, true, true, true, true);
}
