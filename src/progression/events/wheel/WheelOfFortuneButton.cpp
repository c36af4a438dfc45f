/*
 * Works out the button from the two ready flags in the player's record: its state, what a click
 * does, the countdown, the width and the shop's red dot. RefreshButtonState does this from scratch
 * on each call, so it can run at any time, as after a claim or when the section refreshes its
 * buttons. Once both spins are used the countdown runs, and its end goes through ResetSpins back
 * to a refresh.
 */
#include "progression/events/wheel/WheelOfFortuneButton.h"

#include "progression/events/freecoins/FreeCoinPanel.h"
#include "progression/events/wheel/WheelOfFortuneManager.h"
#include "shell/reddots/RedDotManager.h"
#include "transport/session/NetworkManager.h"

void WheelOfFortuneButton::RefreshButtonState()
{
    const bool ready = NetworkManager::ActiveUser->DailyRewardIsReady;
    const bool second = NetworkManager::ActiveUser->SecondDailyRewardIsReady;
    // Cleared first, so that in the Used state a click finds no action and does nothing.
    m_onStart = {};
    WheelOfFortuneManager& manager = *WheelOfFortuneManager::instance;
    // The free spin goes first: with both flags set the button shows FreeSpin, and the advert spin
    // only once the free one is used.
    if (ready) {
        m_state = State::FreeSpin;
        m_onStart = [&manager] { manager.OpenWheelOfFortune(false); };
    } else if (second) {
        m_state = State::AdvertSpin;
        m_onStart = [&manager] { manager.WatchAd(); };
    } else {
        m_state = State::Used;
        countDown->StartTimer(
            manager.nextWheelTime, [this] { ResetSpins(); }, CountDownFormat::TimeWithDay);
        manager.SetWheelOfFortuneNotif(manager.nextWheelTime);
    }
    // The caption comes back with either spin.
    m_tryNowShown = m_state != State::Used;
    // A countdown left running would still end in ResetSpins and move the reset a further day on.
    if (m_state != State::Used)
        countDown->StopTimer();
    m_wide = freeCoinPanel && freeCoinPanel->UseWideWheelButton();
    if (freeCoinPanel)
        freeCoinPanel->SetFakeButtonShown(m_wide);
    emit changed();

    RedDotManager::instance->ShowOrHideRedDot(ready || second, RedDotType::WheelOfFortune);
    RedDotManager::instance->RefreshShopInNavigationbar();
}

void WheelOfFortuneButton::SetFreeCoinPanel(FreeCoinPanel* panel)
{
    if (freeCoinPanel)
        disconnect(freeCoinPanel, nullptr, this, nullptr);
    freeCoinPanel = panel;
    panel->SetWheelOfFortuneButton(this);
    connect(panel, &FreeCoinPanel::buttonsRefreshed, this, &WheelOfFortuneButton::RefreshButtonState);
    RefreshButtonState();
}

void WheelOfFortuneButton::StartClicked()
{
    if (m_onStart)
        m_onStart();
}

void WheelOfFortuneButton::ResetSpins()
{
    auto& user = NetworkManager::ActiveUser.Edit();
    user.DailyRewardIsReady = true;
    user.SecondDailyRewardIsReady = true;
    // Counted from the old reset, not from now: a reset at 08:00 on the 5th moves to 08:00 on the
    // 6th, however late the countdown ended.
    user.DailyRewardResetTime = DateTime::From(user.DailyRewardResetTime.ToQDateTime().addDays(1));
    WheelOfFortuneManager::instance->nextWheelTime = user.DailyRewardResetTime.ToQDateTime();
    RefreshButtonState();
}
