/*
 * Keeps the running advert services in priority order and offers a show call for each of two
 * formats. InitializeAdServices fills the list. Each show call then makes two passes over it:
 * RequestMissing asks services with nothing ready to load, and ShowFirstReady shows the first
 * advert that is ready. Both passes take a Format, so rewarded and interstitial adverts share one
 * path. An exception from one service is reported to analytics and the pass goes on to the next.
 */
#include "shell/adverts/AdManager.h"

#include "engine/Log.h"
#include "platform/Settings.h"
#include "shell/adverts/AdiveryAdManager.h"
#include "shell/adverts/AdmobAdManager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "transport/session/NetworkManager.h"

#include <ranges>

namespace {

const QString Adivery = "Adivery";
const QString OM = "OM";
const QString HouseService = "Holvi";

// What the two passes over the services call for one format.
struct Format {
    // Pointers to virtual methods: std::invoke applies them through the helper's unique_ptr, so
    // the adapter's own override runs.
    bool (IVideoAd::*isReady)() const;
    void (IVideoAd::*request)();
    void (IVideoAd::*show)(const AdFinished&);
    const char* failureEvent;
    // Null for a format whose failed show goes to analytics alone. Otherwise %1 takes the
    // service's name and %2 the exception's text.
    const char* failedShowLine = nullptr;
};

constexpr Format Rewarded{&IVideoAd::IsVideoAdReady, &IVideoAd::RequestVideoAd, &IVideoAd::ShowVideoAd,
                          "requestVideoAd "};
constexpr Format Interstitial{&IVideoAd::IsInterstitialAdReady, &IVideoAd::RequestInterstitial,
                              &IVideoAd::ShowInterstitialAd, "RequestInterstitial ",
                              "[InterstitialAd] show %1 ad service exception + %2"};

// None for a service that the app cannot run.
std::unique_ptr<IVideoAd> StartService(const QString& name)
{
    const auto setting = std::bind_front(&platform::Settings::GetString, platform::Settings::Instance);
    const bool testMode = platform::Settings::Instance->GetBool("testMode");

    // Stays null for an unknown name. If Initialize throws, the half-started adapter is destroyed
    // on the way out and never joins the list.
    std::unique_ptr<IVideoAd> service;
    if (name == Adivery) {
        service = std::make_unique<AdiveryAdManager>();
        service->Initialize(setting("adiveryAppKey"), setting("adiveryVideoZone"),
                            setting("adiveryInterstitialVideoZone"), testMode);
    } else if (name == OM) {
        service = std::make_unique<AdmobAdManager>();
        service->Initialize("", setting("rewardedUnit"), setting("interstitialUnit"), testMode);
    }
    return service;
}

// The non-const reference takes both the vector and a filter view, whose begin() is not const.
void RequestMissing(auto& helpers, const Format& format)
{
    for (const AdServiceHelper& helper : helpers) {
        try {
            if (!std::invoke(format.isReady, helper.service))
                std::invoke(format.request, helper.service);
        } catch (const std::exception& exception) {
            GameAnalyticsManager::SendCriticalEvent(format.failureEvent + QString(exception.what()));
        }
    }
}

// The name of the service whose advert is showing.
std::optional<QString> ShowFirstReady(auto& helpers, const Format& format, const AdFinished& onAdFinished)
{
    for (const AdServiceHelper& helper : helpers) {
        try {
            // Readiness is asked anew, not remembered from RequestMissing. If the first service
            // throws here or while showing, the loop simply tries the second.
            if (std::invoke(format.isReady, helper.service)) {
                std::invoke(format.show, helper.service, onAdFinished);
                return helper.Name;
            }
        } catch (const std::exception& exception) {
            if (format.failedShowLine)
                Log::Info(QString(format.failedShowLine).arg(helper.Name, exception.what()));
            GameAnalyticsManager::SendCriticalEvent(format.failureEvent + QString(exception.what()));
        }
    }
    return std::nullopt;
}

} // namespace

void AdManager::InitializeAdServices()
{
    // Cleared first, so a second call replaces the adapters instead of adding to them, even when
    // the new configuration yields none.
    adServices.clear();
    for (const auto& configured : NetworkManager::Configs->Configs->Ad->ServicesByPriority()) {
        try {
            // Pushing in configuration order matters, because ShowFirstReady takes the first ready
            // entry. A null service is skipped.
            if (auto service = StartService(configured->Name))
                adServices.push_back({*configured, std::move(service)});
        } catch (const std::exception& exception) {
            GameAnalyticsManager::SendCriticalEvent(configured->Name + "InitError " + exception.what());
        }
    }
    Log::Info(QString("%1 ad services initialized.").arg(adServices.size()));
}

bool AdManager::ShowVideoAd(const AdFinished& onAdFinished, QString& serviceName)
{
    RequestMissing(adServices, Rewarded);
    const auto shownBy = ShowFirstReady(adServices, Rewarded, onAdFinished);
    // The name is set before the failure callback runs, so a callback that reads it finds "Holvi"
    // already there.
    serviceName = shownBy.value_or(HouseService);
    if (!shownBy)
        onAdFinished(false, HouseService);
    return shownBy.has_value();
}

bool AdManager::ShowInterstitial(const AdFinished& onAdFinished, QString& serviceName)
{
    // A lazy view over adServices: nothing is copied, which the unique_ptr in each helper would
    // forbid. Services under other names are neither asked to load nor shown here.
    auto helpers = adServices | std::views::filter([](const AdServiceHelper& helper) { return helper.Name == OM; });
    serviceName = OM;
    RequestMissing(helpers, Interstitial);
    if (ShowFirstReady(helpers, Interstitial, onAdFinished))
        return true;

    Log::Info("[VideoAdManager] No video ad service available");
    onAdFinished(false, OM);
    return false;
}
