#pragma once

#include "engine/Owner.h"
#include "engine/Publication.h"

#include <functional>
#include <optional>

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

// A slot for adverts of one format, which a network calls a unit or a zone. It holds at most one loaded advert.
struct AdPlacement {
    QString id;
    AdFormat format{};
    QString keyword;            // for targeting
    bool reloadsItself = false; // after each showing, and some time after a failed load
};

struct AdLoadResult {
    bool succeeded = false;
    QString detail; // the network's response, or its error
};

struct AdReward {
    bool IsRewarded = false;
    QString type;
    int amount = 0;
};

// A showing ends in exactly one of these, which the network holds until then. Only a rewarded advert has a reward.
struct AdListener {
    std::function<void(const std::optional<AdReward>&)> onClosed;
    std::function<void(const QString& error)> onFailedToOpen;
};

// The clients of the advert networks. Any call may throw. Callbacks run on the main thread, never before the call has
// returned.
class AdNetwork {
public:
    using OnLoaded = std::function<void(const AdLoadResult&)>;

    static inline AdNetwork* Instance;

    virtual ~AdNetwork() = default;

    virtual void Start(const QString& appKey) = 0;

    // Discards what the placement holds, and takes the place of any earlier load for it.
    virtual void Load(const AdPlacement& placement, Owner owner, OnLoaded onLoaded) = 0;
    virtual bool CanShow(const QString& placementId) const = 0;
    virtual void Show(const QString& placementId, AdListener listener) = 0;

private:
    Publication<AdNetwork> m_publication{Instance, this};
};

} // namespace platform
