#include "progression/events/wheel/WheelOfFortuneManager.h"

#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/ShopConfiguration.h"
#include "progression/events/wheel/WheelOfFortuneButton.h"
#include "progression/events/wheel/WheelOfFortunePanel.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/adverts/RewardedAdvert.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/reminders/LocalNotificationManager.h"
#include "shell/values/Draws.h"
#include "transport/session/NetworkManager.h"

namespace {

QString TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

WheelOfFortuneManager::WheelOfFortuneManager()
    : wheelOfFortuneButton(Create<WheelOfFortuneButton>())
    , advert(new RewardedAdvert(this, {.name = "Wheel",
                                       .logTag = "[WheelOfFortuneManager]",
                                       .tellsRequestFailure = true,
                                       .attributesEveryEnd = true}))
{
}

void WheelOfFortuneManager::OnStart()
{
    nextWheelTime = NetworkManager::ActiveUser->DailyRewardResetTime.ToQDateTime();
    SetWheelOfFortuneNotif(nextWheelTime);
    // The shop's free-coin section, which refreshes the button with its offers, is made only when the shop first
    // opens; the dots of a spin to be had show from the start all the same.
    wheelOfFortuneButton->RefreshButtonState();
}

void WheelOfFortuneManager::SetWheelOfFortuneNotif(const QDateTime& time)
{
    const auto& user = *NetworkManager::ActiveUser;
    if (!user.DailyRewardIsReady && !user.SecondDailyRewardIsReady)
        LocalNotificationManager::SetWheelOfFortuneNotif(time);
}

// Only slots that have both a weight and a prize are drawn, however long either list is.
int WheelOfFortuneManager::DrawSlot()
{
    const auto& info = *NetworkManager::Configs->Configs->DailyRewardInfo;
    const std::size_t drawn
        = std::min({std::size_t{WheelOfFortunePanel::Slots}, info.DailyRewardChances.size(), info.Rewards.size()});
    std::vector<float> weights;
    for (std::size_t i = 0; i < drawn; ++i)
        weights.push_back(info.Rewards.At(i) ? std::max(0.f, info.DailyRewardChances.At(i)) : 0.f);
    return Utility::getRandomIndexConsideringWeight(weights);
}

void WheelOfFortuneManager::OpenWheelOfFortune(bool isSecond)
{
    Log::Info("[WheelOfFortuneManager] OpenWheelOfFortune isSecond " + TrueOrFalse(isSecond));
    if (shell::tutorial->IsInTutorial())
        return;
    const int slot = DrawSlot();
    if (!NetworkManager::Configs->Configs->DailyRewardInfo->Rewards.At(slot)) {
        Log::Warning("[WheelOfFortuneManager] The wheel has no prizes");
        return;
    }
    // A wheel still leaving goes at the end of its outro, and a new one takes its place.
    if (!keptPanel || keptPanel->IsDestroyed() || keptPanel->IsActiveSelf())
        keptPanel = Create<WheelOfFortunePanel>();
    WheelOfFortunePanel* panel = keptPanel;
    panel->SetPanel(slot, isSecond);
    UI_Manager::Instance->RemoveAndAddWindow(panel);
    panel->ShowWindow({});
}

bool WheelOfFortuneManager::Keeps(const WheelOfFortunePanel* panel) const
{
    return panel == keptPanel.data();
}

void WheelOfFortuneManager::WatchAdForSecondWheel()
{
    const auto& user = *NetworkManager::ActiveUser;
    Log::Info("secondDailyReward: " + TrueOrFalse(user.SecondDailyRewardIsReady));
    if (!user.SecondDailyRewardIsReady || shell::tutorial->IsInTutorial() || !user.PublicGroupTutorialEnded)
        return;
    DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key("video2"),
                                                    .icon = SpriteName::WatchAd,
                                                    .iconColor = ColorName::White,
                                                    .onRightButtonClick = [this](bool) { WatchAd(); },
                                                    .showLeftButton = true});
}

// Nothing is held over the app while the advert plays, so an advert that ends without a word leaves it usable.
void WheelOfFortuneManager::WatchAd()
{
    Log::Info("[WheelOfFortuneManager] WatchAd");
    advert->Watch([this] { OpenWheelOfFortune(true); });
}
