#pragma once

#include "engine/Job.h"
#include "platform/adverts/AdNetwork.h"

#include <map>

namespace platform {

// Fills every placement with the same short sample advert. It keeps the advert's state, and a layer that can draw
// shows it.
class SampleAdNetwork : public QObject, public AdNetwork {
    Q_OBJECT

public:
    static inline SampleAdNetwork* Instance;
    static constexpr int LengthInSeconds = 5;
    static constexpr Seconds RetryDelay = 30s;

    // The sample asks for no account.
    void Start(const QString& /*appKey*/) override {}
    void Load(const AdPlacement& placement, Owner owner, OnLoaded onLoaded) override;
    bool CanShow(const QString& placementId) const override;
    void Show(const QString& placementId, AdListener listener) override;

    bool IsShowing() const { return m_showing.has_value(); }
    bool OffersReward() const { return m_showing && m_showing->placement.format == AdFormat::Rewarded; }
    int SecondsLeft() const { return m_secondsLeft; }

    // The player leaves the advert, and has earned its reward if it has played to its end.
    void Close() { End(m_secondsLeft == 0); }

signals:
    void Changed();

protected:
    virtual AdLoadResult Fetch(const AdPlacement& /*placement*/) { return {true, "sample"}; }
    void End(bool watched);

private:
    struct Slot {
        AdPlacement placement;
        Owner owner = nullptr;
        OnLoaded onLoaded;
        JobHandle loading;
        bool isLoaded = false;
    };

    struct Showing {
        AdPlacement placement;
        AdListener listener;
    };

    void FillAfter(const QString& placementId, Seconds delay);
    void Fill(const QString& placementId);
    void CountDownFrom(int seconds);

    std::map<QString, Slot> m_slots;
    std::optional<Showing> m_showing;
    int m_secondsLeft = 0;
    JobHandle m_countdown;
    Publication<SampleAdNetwork> m_publication{Instance, this};
};

} // namespace platform
