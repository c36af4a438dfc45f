#pragma once

#include "platform/adverts/AdNetwork.h"
#include "shell/adverts/IVideoAd.h"

// The service "OM". Each of its adverts has to be asked for, and one that is closed early reports nothing.
class AdmobAdManager final : public IVideoAd {
public:
    void Initialize(const QString& appKey, const QString& videoZone, const QString& interstitialVideoZone,
                    bool testMode) override;
    bool IsVideoAdReady() const override;
    bool IsInterstitialAdReady() const override;
    void RequestVideoAd() override;
    void RequestInterstitial() override;
    void ShowVideoAd(const AdFinished& onRewardAction) override;
    void ShowInterstitialAd(const AdFinished& onRewardAction) override;

private:
    void Load(const platform::AdPlacement& unit);
    void Show(const platform::AdPlacement& unit, const AdFinished& onRewardAction);

    platform::AdPlacement m_rewarded;
    platform::AdPlacement m_interstitial;
};
