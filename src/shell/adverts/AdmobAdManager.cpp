/*
 * Runs one rewarded and one interstitial placement, each advert of which must be loaded
 * separately. Initialize starts the network and requests both. When a shown advert closes or fails
 * to open, Show's handlers load the next one for the same placement. Load and Show serve either
 * format, and take their log texts from LinesOf.
 */
#include "shell/adverts/AdmobAdManager.h"

#include "engine/Log.h"

using namespace platform;

namespace {

const QString Tag = "[:::::::::::Admob] ";

// The log texts of one format, which spare Load and Show a branch for each message.
struct Lines {
    QString request, loading, loadFailed, loaded, closed, openFailed;
};

Lines LinesOf(const AdPlacement& unit)
{
    if (unit.format == AdFormat::Rewarded) {
        return {
            .request = "RequestVideoAd",
            .loading = "Loading the rewarded ad.",
            .loadFailed = "Rewarded ad failed to load an ad with error : ",
            .loaded = "Rewarded ad loaded with response : ",
            .closed = "Rewarded Ad full screen content closed.",
            .openFailed = "Rewarded ad failed to open full screen content with error : ",
        };
    }
    return {
        .request = "RequestInterstitial",
        .loading = "Loading the interstitial ad.",
        .loadFailed = "interstitial ad failed to load an ad with error : ",
        .loaded = "Interstitial ad loaded with response : ",
        .closed = "Interstitial Ad full screen content closed.",
        .openFailed = "Interstitial ad failed to open full screen content with error : ",
    };
}

} // namespace

void AdmobAdManager::Initialize(const QString& appKey, const QString& videoZone, const QString& interstitialVideoZone,
                                bool /*testMode*/)
{
    Log::Info(Tag + "Initialize");
    // Both placements are filled in before the requests below, which read them.
    m_rewarded = {videoZone, AdFormat::Rewarded, "native-admob-pimora"};
    m_interstitial = {interstitialVideoZone, AdFormat::Interstitial, "native-admob-sample"};
    AdNetwork::Instance->Start(appKey);
    RequestVideoAd();
    RequestInterstitial();
}

bool AdmobAdManager::IsVideoAdReady() const
{
    return AdNetwork::Instance->CanShow(m_rewarded.id);
}

bool AdmobAdManager::IsInterstitialAdReady() const
{
    return AdNetwork::Instance->CanShow(m_interstitial.id);
}

void AdmobAdManager::RequestVideoAd()
{
    Load(m_rewarded);
}

void AdmobAdManager::RequestInterstitial()
{
    Load(m_interstitial);
}

void AdmobAdManager::ShowVideoAd(const AdFinished& onRewardAction)
{
    // When nothing is ready, the call ends without a log line and without calling onRewardAction.
    if (IsVideoAdReady())
        Show(m_rewarded, onRewardAction);
}

void AdmobAdManager::ShowInterstitialAd(const AdFinished& /*onRewardAction*/)
{
    if (!IsInterstitialAdReady()) {
        Log::Error("Interstitial ad is not ready yet.");
        return;
    }
    Log::Info("Showing interstitial ad.");
    // The caller's callback is replaced by an empty one, so AdManager's caller hears nothing of
    // how an interstitial ended.
    Show(m_interstitial, {});
}

void AdmobAdManager::Load(const AdPlacement& unit)
{
    const Lines lines = LinesOf(unit);
    Log::Info(Tag + lines.request);
    Log::Info(lines.loading);
    // The texts are captured by value because the result may come after Load has returned.
    AdNetwork::Instance->Load(unit, this, [lines](const AdLoadResult& result) {
        if (result.succeeded) {
            Log::Info(lines.loaded + result.detail);
        } else {
            // No retry starts here. The next RequestMissing pass in AdManager asks again, since
            // the placement is still not ready.
            Log::Error(lines.loadFailed + result.detail);
            Log::Info(Tag + "error");
        }
    });
}

void AdmobAdManager::Show(const AdPlacement& unit, const AdFinished& onRewardAction)
{
    // It runs from the network's own events, where nobody would catch what it throws.
    const Callback<> loadNext(this, [this, unit] {
        try {
            Load(unit);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
    });
    // The two handlers below hold copies of the texts and the callback, and reach the adapter only
    // through loadNext. Reporting a reward therefore needs no member of the adapter.
    const Lines lines = LinesOf(unit);

    const auto onClosed = [=](const std::optional<AdReward>& reward) {
        // The callback runs only for an earned reward. With no reward, or with IsRewarded false,
        // the closing is logged and the next advert loaded, but the caller is not called.
        if (reward && reward->IsRewarded) {
            onRewardAction(true, "Admob");
            Log::Info(QString("Rewarded ad rewarded the user. Type: %1, amount: %2.")
                          .arg(reward->type, QString::number(reward->amount)));
        }
        Log::Info(lines.closed);
        loadNext();
    };
    const auto onFailedToOpen = [=](const QString& error) {
        // A failure to open also has to load a replacement, or the placement would stay empty
        // until somebody requests it. The caller is not told.
        Log::Error(lines.openFailed + error);
        loadNext();
    };
    AdNetwork::Instance->Show(unit.id, {onClosed, onFailedToOpen});
}
