#pragma once

#include "messages/hub/Shop.h"

#include <QObject>
#include <functional>

// A rewarded video advert that a feature offers for its reward: the free coins, the wheel's second spin and the free
// shovel. It tells the hub whether an advert could start and under which service, sends the feature's analytics
// event, and acts on the first end that the service reports for the advert it started: some services report one end
// twice, a late end of an earlier advert is not this one's, and some never report an advert closed early or one
// that fails to open. So nothing is held over the app while the advert plays, and whatever way it ends the screen
// beneath stays usable; the loading overlay comes only with the claim that follows a rewarded end.
class RewardedAdvert : public QObject {
    Q_OBJECT

public:
    struct Feature {
        QString name;                     // "FreeCoin": the analytics events are "Ad:" and "AdRequest:" with it
        QString logTag;                   // "[WatchAdButtonInFreeCoin]"
        bool tellsRequestFailure = false; // "AdRequest:<name>" when no advert could start
        bool attributesEveryEnd = false;  // the install-attribution service hears of unrewarded ends too
    };

    using OnClaimed = std::function<void(const nimbo::ClaimWatchAdRewardRes&)>;

    RewardedAdvert(QObject* parent, Feature feature);

    // Shows an advert and says whether one started; with none, the player is told "No_Ad". onRewarded runs once for
    // an advert watched to its end, when the session is authenticated.
    bool Watch(std::function<void()> onRewarded);

    // The same, then claims the reward from the hub under the loading overlay. onClaimed gets the hub's answer,
    // whatever its Result; a null or lost reply only releases the overlay.
    bool WatchForReward(nimbo::AdReward reward, OnClaimed onClaimed);

    // What the advert service calls at an advert's end. Only the first call for the latest advert acts.
    void OnAdFinished(int advert, bool rewarded, const QString& serviceName);

    // The advert of the latest Watch, as its end names it.
    int CurrentAdvert() const { return m_advert; }

private:
    bool Show();
    void TellAttribution() const;

    Feature m_feature;
    int m_advert = 0;
    bool isOnAdFinishedCallbackCalled = true;
    std::function<void()> m_onRewarded;
};
