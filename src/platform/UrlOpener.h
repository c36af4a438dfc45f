#pragma once

#include "engine/Publication.h"

#include <QUrl>

namespace platform {

// Hands a link to the browser or to the app that owns it.
class UrlOpener {
public:
    static inline UrlOpener* Instance;

    virtual ~UrlOpener() = default;

    // Links come from servers and other players, so only one that leads away from this device is opened: never a local
    // file, a script or a bare word. False, after a warning in the log, when it was refused or nothing could open it.
    bool Open(const QString& link);

private:
    virtual bool Launch(const QUrl& url) = 0;

    Publication<UrlOpener> m_publication{Instance, this};
};

class LocalUrlOpener final : public UrlOpener {
    bool Launch(const QUrl& url) override;
};

} // namespace platform
