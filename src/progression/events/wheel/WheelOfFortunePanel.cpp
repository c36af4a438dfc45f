/*
 * Takes one spin through its stages: set, spin, claim and outro. The prize is settled before the
 * wheel moves, since SetPanel is given the slot and Spin only turns the wheel to it. The end of
 * the spin shows the claim button, and the answer to the claim, good or bad, leads to PlayOutro
 * and from there to DisableObject. Flags keep a stage from starting twice, and SetPanel puts them
 * all back, because one panel can serve many spins.
 */
#include "progression/events/wheel/WheelOfFortunePanel.h"

#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "progression/events/PanelOutro.h"
#include "progression/events/WheelSpin.h"
#include "progression/events/wheel/WheelOfFortuneButton.h"
#include "progression/events/wheel/WheelOfFortuneManager.h"
#include "progression/levels/XpLevelManager.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Draws.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <cmath>

using namespace nimbo;

namespace {

constexpr AudioClip spinSfx = SoundManager::startMatchmakingSfx;
constexpr AudioClip winSfx = SoundManager::coinSource;

} // namespace

WheelOfFortunePanel::WheelOfFortunePanel()
    : UI_WindowBase(WindowType::WheelOfFortune, Layer::Popups)
{
    // Kept for the next spin, but out of the window meanwhile, so that its pictures and nodes go.
    LeaveWindowWhenHidden();
}

void WheelOfFortunePanel::OnCreated()
{
    // The amounts are held as finished text, so a change of language has to make them again.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { SetPrizes(); });
}

// One kind stands for the whole prize, XP before coins before tickets: 50 XP with 100 coins shows
// as 50 XP. A prize with neither XP nor coins shows its ticket count, even when that is 0.
std::pair<int, WheelOfFortunePanel::PrizeKind> WheelOfFortunePanel::Shown(const RewardInfo& reward)
{
    if (reward.XP > 0)
        return {reward.XP, PrizeKind::Xp};
    if (reward.Coin > 0)
        return {reward.Coin, PrizeKind::Coin};
    return {reward.Ticket, PrizeKind::Ticket};
}

void WheelOfFortunePanel::SetPanel(int rewardIndex, bool isSecondReward_)
{
    prizeIndex = rewardIndex;
    isSecondReward = isSecondReward_;
    // Set before SetPrizes, which reads this member, as it does again when the language changes.
    rewards = NetworkManager::Configs->Configs->DailyRewardInfo->Rewards;
    SetPrizes();
    // This is the panel's own copy, which ClaimClicked may change without touching the configured
    // prize.
    dailyReward = *rewards.At(prizeIndex);
    // A kept panel may still have a routine from its last spin, which would go on turning the new
    // wheel or hide it through DisableObject.
    m_spin.Cancel();
    m_leave.Cancel();
    claimIsOk = false;
    spinning = false;
    m_startShown = true;
    m_claimShown = false;
    m_claimSent = false;
    m_leaving = false;
    m_outro = 0;
    emit outroChanged();
    SetRotation(0);
    emit changed();
}

void WheelOfFortunePanel::SetPrizes()
{
    // Indexed by PrizeKind, so the names must stay in the order of that enum.
    static constexpr const char* Art[] = {"coin", "ticket", "xp"};
    QVariantList prizes;
    for (int i = 0; i < Slots; ++i) {
        // A configuration shorter than the wheel leaves the rest of its slots blank.
        const auto& reward = rewards.At(i);
        const auto [amount, kind] = Shown(*reward);
        prizes << QVariantMap{{"amount", reward ? Texts::Number(amount) : QString()},
                              {"art", reward ? Art[int(kind)] : ""},
                              {"kind", int(kind)}};
    }
    if (prizes != m_prizes) {
        m_prizes = std::move(prizes);
        emit prizesChanged();
    }
}

void WheelOfFortunePanel::StartClicked()
{
    if (!m_startShown || m_leaving)
        return;
    // The block lasts until DisableObject lifts it, so every path from here has to reach the
    // outro.
    BackManager::instance->SetDontDoAnything(true);
    m_startShown = false;
    emit changed();
    Spin();
}

void WheelOfFortunePanel::Spin()
{
    randomTime = 1;
    spinning = false;
    // Slot 3 gives 1440 + 45 * 3 = 1575 degrees: four whole turns, then 135 degrees to the slot.
    // The handle is kept so that SetPanel can cancel the spin.
    m_spin = StartRoutine(this, SpinTheWheel(SpinTime * randomTime, WholeTurns + anglePerItem * prizeIndex));
}

Routine WheelOfFortunePanel::SpinTheWheel(Seconds time, double maxAngle)
{
    spinning = true;
    emit changed();
    SoundManager::PlaySfx(spinSfx);
    animationCurveNumber = Utility::GetRandomInt(0, int(animationCurves.size()));
    // What follows the wait runs only when the wheel has come to rest, so the claim button cannot
    // show while it turns.
    co_await SpinWheel(m_rotation, maxAngle, time, animationCurves[animationCurveNumber],
                       [this](double angle) { SetRotation(angle); });
    spinning = false;
    m_claimShown = true;
    emit changed();
    SoundManager::PlaySfx(winSfx);
}

void WheelOfFortunePanel::ClaimClicked()
{
    // The order of the test matters: m_claimSent is set only when the button is shown, so a call
    // that comes too early does not use up the one claim of this spin.
    if (!m_claimShown || std::exchange(m_claimSent, true))
        return;
    m_claimShown = false;
    emit changed();
    // A prize with XP is claimed and credited without its coins, in line with what its slot shows:
    // 50 XP with 100 coins becomes 50 XP and 0 coins. Tickets stay as they are.
    if (dailyReward.XP > 0)
        dailyReward.Coin = 0;
    // A null reply, a lost one and a real one each end in PlayOutro. An outcome without it would
    // leave the wheel open with the back key blocked.
    Request(this, NetworkManager::ClaimDailyReward, Record<RewardInfo>(dailyReward), isSecondReward)
        .WithOverlay()
        .OnNull([this] { ClaimFailed(true); })
        .OnLost([this] { ClaimFailed(false); })
        .Then(std::bind_front(&WheelOfFortunePanel::OnClaimDailyReward, this));
}

void WheelOfFortunePanel::OnClaimDailyReward(const ClaimDailyRewardRes& res)
{
    claimIsOk = res.Result;
    if (!claimIsOk)
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
    // Spent on this device whatever the hub said, until its next record of the player.
    auto& user = NetworkManager::ActiveUser.Edit();
    (isSecondReward ? user.SecondDailyRewardIsReady : user.DailyRewardIsReady) = false;
    if (claimIsOk)
        ResourceManager::instance->IncreaseReward(dailyReward, 0, "Extra", "Wheel");
    PlayOutro();
    WheelOfFortuneManager& manager = *WheelOfFortuneManager::instance;
    // Comes after the flag is cleared, so that the button moves on to the advert spin or to the
    // countdown.
    manager.Button()->RefreshButtonState();
    // Makes its offer only while the second spin is ready. After the free spin it may ask; after
    // the advert spin the flag has just been cleared, and it returns at once.
    manager.WatchAdForSecondWheel();
    if (claimIsOk && dailyReward.XP >= 1 && XpLevelManager::instance)
        XpLevelManager::instance->CheckIfLevelUped(LevelBoxDelay);
}

// Nothing is credited, and the spin stays where the hub left it. A null reply says "Error" as a refusal does; a lost
// one has the connection's own notice.
void WheelOfFortunePanel::ClaimFailed(bool sayError)
{
    if (sayError)
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
    PlayOutro();
    // Neither ready flag was touched, so the button offers the same spin again.
    WheelOfFortuneManager::instance->Button()->RefreshButtonState();
}

void WheelOfFortunePanel::OnBackClicked()
{
    // The back key gets here only before the spin.
    IsOpen = false;
    PlayOutro();
}

void WheelOfFortunePanel::PlayOutro()
{
    // Only the first call starts the outro, so a later one can neither restart it nor bring a
    // second DisableObject.
    if (std::exchange(m_leaving, true))
        return;
    m_startShown = m_claimShown = false;
    emit changed();
    m_leave = PlayPanelOutro(
        this,
        [this](double value) {
            m_outro = value;
            emit outroChanged();
        },
        [this] { DisableObject(); });
}

void WheelOfFortunePanel::DisableObject()
{
    BackManager::instance->SetDontDoAnything(false);
    // The manager makes a new wheel when this one is still leaving. This one is then no longer
    // kept and destroys itself, while the kept one only closes and leaves the window list.
    if (!WheelOfFortuneManager::instance->Keeps(this)) {
        IsOpen = false;
        Destroy();
        return;
    }
    Close();
    UI_Manager::Instance->RemoveWindow(this);
}

void WheelOfFortunePanel::SetRotation(double angle)
{
    m_rotation = angle;
    emit rotationChanged();
}

int WheelOfFortunePanel::SlotUnderPointer() const
{
    // The second fmod brings a negative angle into the range from 0 to 360: -45 becomes 315, which
    // is slot 7.
    const double turned = std::fmod(std::fmod(m_rotation, 360.0) + 360.0, 360.0);
    // Rounds to the nearest slot. 350 degrees gives 7.78, rounded to 8, and the remainder turns
    // that into slot 0.
    return static_cast<int>(std::lround(turned / anglePerItem)) % Slots;
}
