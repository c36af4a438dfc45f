#pragma once

#include "engine/Publication.h"

#include <QString>

namespace platform {

// A plain text that is offered to other apps.
struct SharedText {
    QString subject;
    QString body;
    QString packageName; // the one app that may take it; empty leaves the choice to the player

    bool operator==(const SharedText&) const = default;
};

// The other apps on the device. Either call may throw.
class OtherApps {
public:
    static inline OtherApps* Instance;

    virtual ~OtherApps() = default;

    virtual void Share(const SharedText& text) = 0;
    virtual bool CanLaunch(const QString& packageName) const = 0;

private:
    Publication<OtherApps> m_publication{Instance, this};
};

// A desktop has neither a share sheet nor phone apps, so a shared text goes to the clipboard.
class LocalOtherApps final : public OtherApps {
public:
    void Share(const SharedText& text) override;
    bool CanLaunch(const QString&) const override { return false; }
};

} // namespace platform
