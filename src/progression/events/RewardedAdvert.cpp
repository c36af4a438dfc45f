/*
 * Starts a video advert and runs the stored reward action when its end is reported as rewarded.
 * Watch and WatchForReward differ just in the action they store before Show, which numbers the
 * advert, so that OnAdFinished can match an end to the latest attempt.
 */
#include "progression/events/RewardedAdvert.h"

#include "engine/Log.h"
#include "platform/Settings.h"
#include "platform/analytics/Analytics.h"
#include "shell/adverts/AdManager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

RewardedAdvert::RewardedAdvert(QObject* parent, Feature feature)
    : QObject(parent)
    , m_feature(std::move(feature))
{
}

bool RewardedAdvert::Watch(std::function<void()> onRewarded)
{
    m_onRewarded = [this, onRewarded = std::move(onRewarded)] {
        NetworkManager::DoSomethingAfterConnected({this, onRewarded});
    };
    return Show();
}

bool RewardedAdvert::WatchForReward(nimbo::AdReward reward, OnClaimed onClaimed)
{
    // The request waits for the authenticated session itself, and holds the overlay meanwhile.
    m_onRewarded = [this, reward, onClaimed = std::move(onClaimed)] {
        Request(this, NetworkManager::ClaimWatchAdReward, reward).WithOverlay(true).Then(onClaimed);
    };
    return Show();
}

bool RewardedAdvert::Show()
{
    // The callback carries its own number: if advert 1 ends late, after advert 2 was asked for, 1
    // differs from 2 and the end is dropped. A failed attempt uses up a number too.
    const int advert = ++m_advert;
    isOnAdFinishedCallbackCalled = false;
    QString serviceName;
    const bool showing = AdManager::instance->ShowVideoAd(
        {this, [this, advert](bool rewarded, const QString& service) { OnAdFinished(advert, rewarded, service); }},
        serviceName);
    if (showing) {
        GameAnalyticsManager::DesignEvent("Ad:" + m_feature.name);
    } else {
        if (m_feature.tellsRequestFailure)
            GameAnalyticsManager::DesignEvent("AdRequest:" + m_feature.name);
        SnackbarManager::instance->NewSnackbar(Texts::Get("No_Ad"));
    }
    // Sent for both outcomes, so the hub also learns of attempts where no advert started.
    Request(this, NetworkManager::AdWatched, showing, serviceName).Then();
    return showing;
}

void RewardedAdvert::OnAdFinished(int advert, bool rewarded, const QString& serviceName)
{
    Log::Info(QString("%1 OnAdFinished rewarded: %2 service: %3")
                  .arg(m_feature.logTag, rewarded ? "True" : "False", serviceName));
    if (advert != m_advert || isOnAdFinishedCallbackCalled) {
        Log::Info(m_feature.logTag + " isOnAdFinishedCallbackCalled == true");
        return;
    }
    // Set before the actions below, so that an end reported again while they run is turned away.
    isOnAdFinishedCallbackCalled = true;
    if (rewarded || m_feature.attributesEveryEnd)
        TellAttribution();
    // The reward comes after the attribution, which must therefore not throw.
    if (rewarded && m_onRewarded)
        m_onRewarded();
}

void RewardedAdvert::TellAttribution() const
{
    // A failure here is logged and goes no further; otherwise it would leave OnAdFinished before
    // the player's reward had run.
    try {
        platform::Analytics::Instance->SendAttributionEvent(
            platform::Settings::Instance->GetString("VideoAdAttributionEventToken"));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}
