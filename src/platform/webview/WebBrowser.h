#pragma once

// What stands behind a WebView. Screens use WebView, and never these.

#include "engine/Publication.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QQuickItem;

namespace platform {

// One address, from its loading until it is dropped. Dropping a page ends it even when its script hangs.
class WebPage {
public:
    using OnResult = std::function<void(const QVariant&)>;

    struct Placement {
        QQuickItem* frame = nullptr; // the item to fill, if there is one yet
        qreal frameScale = 1;        // window pixels to a unit of the frame
        bool shown = false;
    };

    // Is never called before WebBrowser::Open has returned, and may drop the page in any call.
    class Listener {
    public:
        virtual void OnStarted(const QString& url) = 0;
        virtual void OnProgress(float progress) = 0;
        virtual void OnFinished(int statusCode, const QString& url) = 0;
        virtual void OnFailed(int code, const QString& message) = 0;
        // The load was given up, as for a link to a download, and the page stays as it was.
        virtual void OnStopped() = 0;
        // The page tried to go to an address that is not the web's.
        virtual void OnForeignAddress(const QString& address) = 0;
        virtual void OnCloseRequested() = 0;
        virtual void OnCrashed() = 0;
        virtual bool TrustsDomain(const QString& domain) const = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~WebPage() = default;

    virtual void Place(const Placement& placement) = 0;
    virtual void Evaluate(const QString& script, OnResult onResult) = 0;
};

// Opens pages, which share its cache and must not outlive it.
class WebBrowser {
public:
    static inline WebBrowser* Instance;

    virtual ~WebBrowser() = default;

    // Throws Failure when the browser cannot start.
    virtual std::unique_ptr<WebPage> Open(const QString& url, WebPage::Listener& listener) = 0;
    virtual void ClearCache() = 0;

private:
    Publication<WebBrowser> m_publication{Instance, this};
};

} // namespace platform
