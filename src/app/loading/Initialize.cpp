/*
 * Turns the session's status changes into what the loading screen shows: a log line for each, a
 * fuller logo for the milestones, and a VPN hint when connecting drags on. The arrival of the
 * configuration starts the main scene's preparation and a short linger, after which GotoMainScene
 * loads that scene. Accepting the privacy policy leads to the same method, so a flag lets only one
 * call through.
 */
#include "app/loading/Initialize.h"

#include "app/MainScene.h"
#include "app/loading/ServerErrorMessageBox.h"
#include "app/loading/UpdateDialogBox.h"
#include "codec/Enum.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "ui/theme/Appearance.h"

namespace {

constexpr Seconds FillDuration = 0.5s;
constexpr Seconds PauseOnFullLogo = 1s;
constexpr Seconds StallBeforeVpnHint = 10s;
constexpr int DisconnectsBeforeVpnHint = 15;

struct Milestone {
    NetworkManager::ServerStatusMessage state;
    double fill;
    bool isStep; // analytics hears of it, under the state's name
};

using enum NetworkManager::ServerStatusMessage;
// A state that is missing here, such as Disconnected, leaves the logo as it is. The last entry
// must stay at 1.0 for the logo to be full before the scene changes.
constexpr Milestone Milestones[] = {
    {Connecting, 0.1, false}, {Connected, 0.2, true},     {Registering, 0.3, false},
    {Registered, 0.4, true},  {Login, 0.5, false},        {LoggedIn, 0.6, true},
    {AllGood, 0.7, false},    {Authenticated, 0.8, true}, {ConfigsReceived, 1.0, true},
};

} // namespace

Initialize::Initialize()
    : ViewObject(Layer::Scene)
    , m_updateDialog(Create<UpdateDialogBox>())
    , m_messageBox(Create<ServerErrorMessageBox>())
{
}

void Initialize::OnCreated()
{
    // The player's own theme comes with the main scene.
    Appearance::Instance->SetDark(true);
    NetworkManager::ServerStatusUpdate.Subscribe(this, &Initialize::OnNetworkStatusUpdated);
    // The state already reached goes into the log only; it moves neither the logo nor the VPN
    // hint.
    AppendToLog(NetworkManager::CurrentServerState);
    Log::SetFilter(LogType::Error);
}

void Initialize::OnNetworkStatusUpdated(State state)
{
    AppendToLog(state);
    if (const auto* milestone = std::ranges::find(Milestones, state, &Milestone::state);
        milestone != std::end(Milestones)) {
        FillLogo(milestone->fill);
        if (milestone->isStep)
            GameAnalyticsManager::InitEvent(wire::EnumName(state));
    }

    switch (state) {
    case Disconnected:
        // The count is not reset by a successful connect. Because the test is for equality, the
        // 15th disconnect opens the hint and the 16th does not reopen one that the player has
        // closed.
        if (++retryCount == DisconnectsBeforeVpnHint)
            OpenVpnDialog();
        break;
    case Registering:
        CloseVpnDialog();
        // The hint opens unless VersionChecking arrives within 10 s. A disconnect in the meantime
        // does not stop the wait.
        CallAfter(this, StallBeforeVpnHint, [this] { OpenVpnDialog(); });
        break;
    case VersionChecking:
        // Drops the delayed calls of this object as a whole, so a call added for another purpose
        // before this state would be lost too.
        CancelDelayedCalls(this);
        break;
    case ConfigsReceived:
        PreloadMainScene();
        // Once the logo has filled, the screen stands still.
        CallAfter(this, FillDuration, [] { PrepareMainSceneFonts(); });
        StartRoutine(this, LingerAndGotoMainScene());
        break;
    default:
        break;
    }
}

void Initialize::AppendToLog(State state)
{
    logText += wire::EnumName(state) + '\n';
    emit logTextChanged();
}

void Initialize::FillLogo(double amount)
{
    const auto show = [this](double fill) {
        m_fill = fill;
        emit fillChanged();
    };
    // The new tween starts from the fill on screen, so a milestone that arrives early causes no
    // jump: at 0.15 on the way to 0.2, a target of 0.3 runs from 0.15 to 0.3 in a fresh half
    // second.
    m_filling.Cancel();
    m_filling = StartTween(this, {.from = m_fill, .to = amount, .duration = FillDuration, .onUpdate = show});
}

void Initialize::SetVpnDialogShown(bool shown)
{
    if (std::exchange(m_vpnDialogShown, shown) != shown)
        emit vpnDialogShownChanged();
}

Routine Initialize::LingerAndGotoMainScene()
{
    // The wait starts together with the last fill, which takes 0.5 s of it, so the full logo
    // stands for about half a second.
    co_await Wait(PauseOnFullLogo);
    GotoMainScene();
}

// The main scene cannot do without the configuration, whose arrival leads here anyway.
void Initialize::GotoMainScene()
{
    // The order of the tests matters: a call that comes before the configuration returns without
    // setting m_leaving, and a later one can still leave.
    if (!NetworkManager::Configs || std::exchange(m_leaving, true))
        return;
    Log::Info("GotoMainScene " + Scenes::Main);
    StopPreparingMainSceneFonts();
    SceneManager::Instance->LoadScene(Scenes::Main);
    GameAnalyticsManager::InitEvent("LoadingMainScene");
}

void Initialize::OpenPrivacyPage()
{
    if (NetworkManager::Configs)
        platform::UrlOpener::Instance->Open(NetworkManager::Configs->Configs->BazarPrivacyPolicyURL);
}

void Initialize::AcceptPrivacy()
{
    platform::Preferences::Instance->SetInt("privacy", 1);
    platform::Preferences::Instance->Save();
    m_privacyPanelShown = false;
    emit privacyPanelShownChanged();
    GotoMainScene();
}

void Initialize::OfferUpdate(bool isForce, const QString& url, const Callback<>& later)
{
    m_updateDialog->Show(isForce, url, later);
}

void Initialize::AnnounceMaintenance(const QString& message)
{
    m_messageBox->SetActive(true);
    m_messageBox->SetPanel(message);
}
