#pragma once

#include "engine/SceneObject.h"
#include "messages/hub/Resources.h"
#include "shell/time/CountDown.h"

#include <QQmlEngine>

class RewardedAdvert;

namespace common::nimbo {
struct ClaimWatchAdRewardRes;
}

// The rewarded adverts of the free-coins section: how many of the period's adverts are watched, the coins of one, and
// once the limit is reached a mark and the time to the period's reset, after which the counter starts again from 0.
class WatchAdButtonInFreeCoin : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the free-coins section")
    Q_PROPERTY(QString watchedAdsText MEMBER watchedAdsText NOTIFY changed)
    Q_PROPERTY(QString coinsText MEMBER coinsText NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)
    Q_PROPERTY(bool recievedImage MEMBER recievedImage NOTIFY changed)
    Q_PROPERTY(bool coinAmountHolder MEMBER coinAmountHolder NOTIFY changed)
    Q_PROPERTY(CountDown* timer READ Timer CONSTANT)

public:
    WatchAdButtonInFreeCoin();

    void SetButton(Record<nimbo::RewardInfo> reward);
    void RefreshButtonState();
    Q_INVOKABLE void WatchAd();
    void OnClaimWatchAdReward(const nimbo::ClaimWatchAdRewardRes& res);

    CountDown* Timer() { return &timer; }
    QString WatchedAdsText() const { return watchedAdsText; }
    bool Interactable() const { return interactable; }
    bool ShowsReceived() const { return recievedImage; }
    RewardedAdvert& Advert() { return *m_advert; }

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    QString watchedAdsText;
    QString coinsText;
    bool interactable = true;
    bool recievedImage = false;
    bool coinAmountHolder = true;
    CountDown timer{this};
    Record<nimbo::RewardInfo> _reward;
    RewardedAdvert* m_advert;
};
