#pragma once

#include "platform/Folder.h"
#include "platform/webview/WebBrowser.h"

namespace platform {

// Qt WebEngine. The app does not link it: its libraries are loaded, through their QML import, by the first page.
class LocalWebBrowser final : public WebBrowser {
public:
    // The cache and whatever pages store go into the folder.
    explicit LocalWebBrowser(Folder folder);
    ~LocalWebBrowser() override;

    std::unique_ptr<WebPage> Open(const QString& url, WebPage::Listener& listener) override;
    void ClearCache() override;

private:
    struct Runtime;

    Folder m_folder;
    std::unique_ptr<Runtime> m_runtime;
};

} // namespace platform
