#pragma once

#include "engine/Publication.h"

#include <QUrl>

namespace platform {

// Hands a link to the browser or to the app that owns it.
class UrlOpener {
public:
    static inline UrlOpener* Instance;

    virtual ~UrlOpener() = default;

    // Links come from servers and other players, so only a few kinds are opened: http and https with a host, mailto,
    // tel, sms, and the schemes of the store links in the build's settings (StoreRatingLink, StorePageLink). False,
    // after a warning in the log that names only the scheme, when it was refused or nothing could open it.
    bool Open(const QString& link);

    // The link's scheme where it reads as one, for the log; otherwise nothing.
    static QString SchemeForLog(const QString& link);

    // Longer than any page, mail or store link that the app has reason to open.
    static constexpr qsizetype LongestLink = 8 * 1024;

private:
    virtual bool Launch(const QUrl& url) = 0;

    Publication<UrlOpener> m_publication{Instance, this};
};

class LocalUrlOpener final : public UrlOpener {
    bool Launch(const QUrl& url) override;
};

} // namespace platform
