/*
 * Opens the lobby as the main scene starts and launches two independent routines. One gives memory
 * back after two frames. The other pauses, opens the announcement if it is due, and goes on to the
 * daily missions, which wait until no tutorial or pop-up is in the way.
 */
#include "shell/startup/StartSequence.h"

#include "messages/hub/Missions.h"
#include "platform/Memory.h"
#include "platform/Preferences.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/popup/Window_Popup.h"
#include "shell/reminders/LocalNotificationManager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds PauseBeforePopup = 1s;
constexpr Seconds PauseBetweenPopups = 0.5s;

bool IsPlayerBusy()
{
    return shell::tutorial->IsInTutorial() || UI_Manager::Instance->IsWindowOpen(WindowType::Popup);
}

} // namespace

void StartSequence::OnStart()
{
    UI_Manager& ui = *UI_Manager::Instance;
    ui.OnGamesTabBtnClicked();
    ui.HandlePushNotifAction();
    // Its first step is a wait, so the rest of this method runs before a pop-up can open.
    StartRoutine(this, ShowPopupThenMissions());
    ui.ShowHideSpecialTheme(true);
    // The lobby has been filled as it opened, so this frame shows it whole.
    initializeLoadingPanel->SetActive(false);
    StartRoutine(this, ReturnStartMemory());

    shell::rewardHints->RefreshFreeCoinButtons();
    if (NetworkManager::Instance->InitialDailyMissions->AttentionNeeded)
        shell::rewardHints->ShowDailyMissionDot();
    LocalNotificationManager::SetDailyMissionNotif();
    GameAnalyticsManager::InitEvent("MainScene");
}

// Once the lobby has been drawn whole, what the loading scene and the main scene's first frames freed goes back to the
// system.
Routine StartSequence::ReturnStartMemory()
{
    co_await NextFrame();
    co_await NextFrame();
    platform::ReturnFreedMemory();
}

Routine StartSequence::ShowPopupThenMissions()
{
    co_await Wait(PauseBeforePopup);
    if (Window_Popup::IsDue())
        UI_Manager::Instance->OpenWindow(WindowType::Popup);
    // With no announcement and an idle player, the missions open after 1 + 0.5 + 0.5 = 2 seconds
    // at the earliest.
    co_await Wait(PauseBetweenPopups);
    co_await ShowDailyMissionsOnce();
}

Routine StartSequence::ShowDailyMissionsOnce()
{
    const auto missions = NetworkManager::Instance->InitialDailyMissions;
    const QString seenKey = "SeenDailyMission" + missions->Key;
    if (!missions || platform::Preferences::Instance->HasKey(seenKey))
        co_return;

    co_await WaitWhile([] { return IsPlayerBusy(); });
    co_await Wait(PauseBetweenPopups);
    // Stored only when the window is about to open, so missions still waiting when the app closes
    // count as unseen. The key contains the missions' own, so a set with another key is shown
    // again.
    platform::Preferences::Instance->SetInt(seenKey, 1);
    UI_Manager::Instance->OpenWindow(WindowType::DailyMission);
}
