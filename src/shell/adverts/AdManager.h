#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "messages/hub/ShopConfiguration.h"
#include "shell/adverts/IVideoAd.h"

#include <memory>

struct AdServiceHelper : nimbo::GameConfigs::AdService {
    std::unique_ptr<IVideoAd> service;
};

// The front for video adverts, which asks the configured services in their order of priority. It outlives every scene.
class AdManager : public SceneObject {
public:
    static inline AdManager* instance = nullptr;

    // Replaces the services with those of the present configuration.
    void InitializeAdServices();

    // Each says whether an advert is showing, and names its service. With none, the name is "Holvi" for a rewarded
    // advert and "OM" for an interstitial, and onAdFinished has already been called with false.
    // Do not count on the call otherwise: it never comes for an interstitial, for an advert that fails to open, or for
    // one of "OM" that is closed early.
    bool ShowVideoAd(const AdFinished& onAdFinished, QString& serviceName);
    bool ShowInterstitial(const AdFinished& onAdFinished, QString& serviceName);

private:
    std::vector<AdServiceHelper> adServices;
    Publication<AdManager> m_publication{instance, this};
};
