#pragma once

#include "engine/Publication.h"

#include <QString>

#include <optional>

namespace platform {

// The analytics service's client. Any call may throw.
class Analytics {
public:
    enum class Flow { Source, Sink };
    enum class Severity { Info, Error, Critical };

    struct ResourceFlow {
        Flow flow{};
        QString currency;
        int amount = 0;
        QString itemType;
        QString itemId;
    };

    static inline Analytics* Instance;

    virtual ~Analytics() = default;

    // The build, the user and the dimensions go with every later event. Dimensions are numbered 1 to 3.
    virtual void Start(const QString& build) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void SetDimension(int number, const QString& value) = 0;

    virtual void SendDesign(const QString& id, std::optional<double> value) = 0;
    virtual void SendResource(const ResourceFlow& resource) = 0;
    virtual void SendError(Severity severity, const QString& message) = 0;
    virtual void SendVideoAdReward(const QString& network, const QString& placement) = 0;

    // For install attribution.
    virtual void SetPushToken(const QString& token) = 0;
    virtual void SendAttributionEvent(const QString& eventToken) = 0;

private:
    Publication<Analytics> m_publication{Instance, this};
};

} // namespace platform
