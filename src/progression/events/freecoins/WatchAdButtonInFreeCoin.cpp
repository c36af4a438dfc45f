/*
 * Switches the advert offer between open and waiting by comparing the player's AdsWatched with the
 * configured limit. A granted claim stores the new count and reset time, pays the reward and
 * refreshes the button. At the limit the refresh starts a timer whose end sets the count back to 0
 * and, a little later, refreshes again.
 */
#include "progression/events/freecoins/WatchAdButtonInFreeCoin.h"

#include "engine/Clock.h"
#include "engine/DelayedCall.h"
#include "messages/hub/ShopConfiguration.h"
#include "shell/adverts/RewardedAdvert.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

WatchAdButtonInFreeCoin::WatchAdButtonInFreeCoin()
    : m_advert(new RewardedAdvert(this, {.name = "FreeCoin", .logTag = "[WatchAdButtonInFreeCoin]"}))
{
}

void WatchAdButtonInFreeCoin::SetButton(Record<nimbo::RewardInfo> reward)
{
    _reward = std::move(reward);
    coinsText = "+" + Texts::Number(_reward->Coin, LocalizationManager::English);
    emit changed();
}

void WatchAdButtonInFreeCoin::OnActivated()
{
    RefreshButtonState();
    if (_reward && _reward->Coin > 0) {
        coinsText = "+" + Texts::Number(_reward->Coin, LocalizationManager::English);
        emit changed();
    }
}

void WatchAdButtonInFreeCoin::RefreshButtonState()
{
    const int watched = NetworkManager::ActiveUser->AdsWatched;
    const int limit = NetworkManager::Configs->Configs->FreeCoinInfos->WatchAd->WatchLimit;
    // With a limit of 5, a count of 3 shows "3/5" and stays open, while 5 closes the offer. A
    // limit of 0 is closed from the start, since 0 < 0 is false. The closed branch leaves
    // watchedAdsText as it was.
    if (watched < limit) {
        recievedImage = false;
        coinAmountHolder = true;
        interactable = true;
        watchedAdsText = QString::number(watched) + "/" + QString::number(limit);
    } else {
        recievedImage = true;
        coinAmountHolder = false;
        interactable = false;
        timer.StartTimer(
            NetworkManager::nextWatchAdTimeInFreeCoin,
            [this] {
                NetworkManager::ActiveUser.Edit().AdsWatched = 0;
                // A period without adverts ends as it began: nothing to check again.
                if (NetworkManager::Configs->Configs->FreeCoinInfos->WatchAd->WatchLimit > 0)
                    CallAfter(this, 2s, [this] { RefreshButtonState(); });
            },
            CountDownFormat::NoDayCompleteTime);
    }
    emit changed();
}

void WatchAdButtonInFreeCoin::WatchAd()
{
    // The view can call this at any time, so the limit is enforced here as well as shown.
    if (!interactable)
        return;
    m_advert->WatchForReward(nimbo::AdReward::coin,
                             [this](const nimbo::ClaimWatchAdRewardRes& res) { OnClaimWatchAdReward(res); });
}

void WatchAdButtonInFreeCoin::OnClaimWatchAdReward(const nimbo::ClaimWatchAdRewardRes& res)
{
    // A refused claim changes neither the count nor the reset time, so the offer stays open.
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
        return;
    }
    NetworkManager::ActiveUser.Edit().AdsWatched = res.AdsWatched;
    // The reply gives the seconds left, turned here into a point in time. It must be set before
    // RefreshButtonState, which hands it to the timer when this advert reached the limit.
    NetworkManager::nextWatchAdTimeInFreeCoin = Clock::Instance->UtcNow().addSecs(res.RemainingTimeToReset);
    ResourceManager::instance->IncreaseReward(NetworkManager::Configs->Configs->FreeCoinInfos->WatchAd->Reward, 0,
                                              "Extra", "Free_Coin");
    RefreshButtonState();
}
