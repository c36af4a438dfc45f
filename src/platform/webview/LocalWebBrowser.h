#pragma once

#include "platform/Folder.h"
#include "platform/webview/WebBrowser.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace platform {

class LocalWebPage;

// Qt WebEngine. The app does not link it: its libraries are loaded, through their QML import, by the first page.
//
// The first page starts the browser. Its libraries load off the main thread, and the browser itself starts on the
// main thread in a later frame, so that the screen which shows the page can be drawn first. Pages opened meanwhile
// get their items then.
class LocalWebBrowser final : public WebBrowser {
public:
    // The cache and whatever pages store go into the folder.
    explicit LocalWebBrowser(Folder folder);
    ~LocalWebBrowser() override;

    std::unique_ptr<WebPage> Open(const QString& url, WebPage::Listener& listener) override;
    void ClearCache() override;

private:
    struct Runtime;
    struct Starting;
    struct Waiting {
        QPointer<LocalWebPage> page;
        QString url;
    };

    void StartSoon();
    void Start();
    void CreateItem(LocalWebPage& page, const QString& url);

    Folder m_folder;
    std::unique_ptr<Runtime> m_runtime;
    std::shared_ptr<Starting> m_starting;
    std::vector<Waiting> m_waiting;
    QObject m_owner;
};

} // namespace platform
