/*
 * Serves one rewarded and one interstitial zone through the shared AdNetwork. Initialize stores
 * the zones, starts the network and asks once for each zone; later checks and shows look the
 * advert up by its zone. A rewarded advert's end passes through OnRewardedAdClosed to the caller,
 * while an interstitial reports only a failure to open, and only to the log.
 */
#include "shell/adverts/AdiveryAdManager.h"

#include "engine/Log.h"
#include "platform/adverts/AdNetwork.h"

using namespace platform;

namespace {

void LogError(const QString& zone, const QString& reason)
{
    Log::Info("placement: " + zone + " error: " + reason);
}

void Prepare(Owner owner, const QString& zone, AdFormat format)
{
    // The lambda copies the zone and format, since the result may arrive after the references have
    // ended.
    AdNetwork::Instance->Load({.id = zone, .format = format, .reloadsItself = true}, owner,
                              [=](const AdLoadResult& result) {
                                  if (!result.succeeded)
                                      LogError(zone, result.detail);
                                  else if (format == AdFormat::Rewarded)
                                      Log::Info("Rewarded ad loaded in" + zone);
                              });
}

void OnRewardedAdClosed(const AdFinished& onRewardAction, const std::optional<AdReward>& reward)
{
    const QString prefix = "[AdiveryAdManager] OnRewardedAdClosed ";
    // An absent reward ends here with a log line. A present one reaches the caller whether
    // IsRewarded is true or false.
    if (!reward) {
        Log::Info(prefix + "reward == null");
        return;
    }
    Log::Info(prefix + "IsRewarded " + (reward->IsRewarded ? "True" : "False"));
    if (onRewardAction.call)
        onRewardAction(reward->IsRewarded, "Adivery");
    else
        Log::Info(prefix + "onRewardAction == null");
}

} // namespace

void AdiveryAdManager::Initialize(const QString& appKey, const QString& videoZone, const QString& interstitialVideoZone,
                                  bool /*testMode*/)
{
    // The zones must be stored before anything else, as the loads below and every later readiness
    // check use them.
    m_videoZone = videoZone;
    m_interstitialZone = interstitialVideoZone;
    AdNetwork::Instance->Start(appKey);
    Prepare(this, m_videoZone, AdFormat::Rewarded);
    Prepare(this, m_interstitialZone, AdFormat::Interstitial);
}

bool AdiveryAdManager::IsVideoAdReady() const
{
    return AdNetwork::Instance->CanShow(m_videoZone);
}

bool AdiveryAdManager::IsInterstitialAdReady() const
{
    return AdNetwork::Instance->CanShow(m_interstitialZone);
}

void AdiveryAdManager::ShowVideoAd(const AdFinished& onRewardAction)
{
    // With nothing ready this returns without calling onRewardAction, so a caller that waits for
    // an answer must check first, as ShowFirstReady does.
    if (IsVideoAdReady()) {
        // bind_front stores copies of the callback and the zone, so the handlers do not depend on
        // this call's arguments.
        AdNetwork::Instance->Show(m_videoZone, {.onClosed = std::bind_front(OnRewardedAdClosed, onRewardAction),
                                                .onFailedToOpen = std::bind_front(LogError, m_videoZone)});
    }
}

void AdiveryAdManager::ShowInterstitialAd(const AdFinished& /*onRewardAction*/)
{
    if (IsInterstitialAdReady())
        AdNetwork::Instance->Show(m_interstitialZone,
                                  {.onFailedToOpen = std::bind_front(LogError, m_interstitialZone)});
}
