#pragma once

#include "transport/peer/Callback.h"

// Takes whether the reward was earned, and the name of the service.
using AdFinished = Callback<bool, QString>;

// One advert network as AdManager sees it. Any call may throw. An advert that is on screen when its adapter is dropped
// still reports its end.
class IVideoAd : public QObject {
public:
    virtual void Initialize(const QString& appKey, const QString& videoZone, const QString& interstitialVideoZone,
                            bool testMode)
        = 0;
    virtual bool IsVideoAdReady() const = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual void RequestVideoAd() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowVideoAd(const AdFinished& onRewardAction) = 0;
    virtual void ShowInterstitialAd(const AdFinished& onRewardAction) = 0;
};
