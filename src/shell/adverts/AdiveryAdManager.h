#pragma once

#include "shell/adverts/IVideoAd.h"

// The service "Adivery", which reports the end of a rewarded advert whether or not it was watched.
class AdiveryAdManager final : public IVideoAd {
public:
    void Initialize(const QString& appKey, const QString& videoZone, const QString& interstitialVideoZone,
                    bool testMode) override;
    bool IsVideoAdReady() const override;
    bool IsInterstitialAdReady() const override;
    // The network reloads its zones by itself.
    void RequestVideoAd() override {}
    void RequestInterstitial() override {}
    void ShowVideoAd(const AdFinished& onRewardAction) override;
    void ShowInterstitialAd(const AdFinished& onRewardAction) override;

private:
    QString m_videoZone;
    QString m_interstitialZone;
};
