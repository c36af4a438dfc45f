#pragma once

#include "engine/Event.h"
#include "engine/Job.h"
#include "engine/SceneObject.h"
#include "platform/webview/PageMessage.h"
#include "platform/webview/WebBrowser.h"

#include <QStringList>

namespace platform {

// An embedded web page. It loads and runs whether or not it is shown, and ends when it is destroyed.
//
//     webView = Create<platform::WebView>();
//     webView->AddUrlScheme(platform::PageMessage::GameScheme());
//     webView->MessageReceived.Subscribe(this, &Panel::OnMessage);
//     webView->Load(url);
//     webView->Show();
//
// A view gives it a place with `WebFrame { webView: controller.webView }`. The back key never reaches a page.
class WebView : public SceneObject, private WebPage::Listener {
    Q_OBJECT
    Q_PROPERTY(bool loading READ IsLoading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ HasFailed NOTIFY stateChanged)

public:
    enum class Encoding { Normal, None };

    // The code of an error that arose before the browser was asked.
    static constexpr int RefusedCode = -1;

    // Replaces the page. Addresses come from servers, so any but http and https fails.
    void Load(const QString& address, Encoding encoding = Encoding::Normal);
    // The same for a file of the data folder. A path that leads out of it fails.
    void LoadDataFile(const QString& path, Encoding encoding = Encoding::Normal);
    // Starts the last address afresh, also when its page hangs or has crashed.
    Q_INVOKABLE void Reload();
    void Unload();

    // From now on each load asks the browser for its page two frames later, so that a view that shows as it loads is
    // drawn first, with its look for loading: the browser's first start holds this thread for some 50 ms.
    void LetViewShowFirst() { m_viewFirst = true; }

    // It is hidden from its creation.
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return m_placement.shown; }
    void SetFrame(QQuickItem* frame, qreal frameScale);

    // Does nothing without a page. The result does not come once the page has been replaced.
    void EvaluateJavaScript(const QString& script, WebPage::OnResult onResult = {});

    // Navigations to this scheme become messages.
    void AddUrlScheme(const QString& scheme) { m_schemes << scheme; }
    // Pages of this domain get the camera, the location and the like when they ask. All others are refused.
    void AddPermissionTrustDomain(const QString& domain) { m_trustedDomains << domain; }
    static void CleanCache() { WebBrowser::Instance->ClearCache(); }

    bool IsLoading() const { return m_state == State::Loading; }
    bool HasFailed() const { return m_state == State::Failed; }

    // None is raised from inside a call above, and a listener may destroy the web view.
    Event<QString> PageStarted;            // the address
    Event<float> PageProgressChanged;      // from 0 to 1
    Event<int, QString> PageFinished;      // the HTTP status, whichever it is, and the address
    Event<int, QString> PageErrorReceived; // a code and its text
    Event<PageMessage> MessageReceived;    // in the order in which the page sent them
    Event<> ShouldClose;                   // the page asks to be closed; nothing happens by itself
    Event<> WebContentProcessTerminated;

signals:
    void stateChanged();

private:
    enum class State { Idle, Loading, Failed };

    void OnDestroyed() override { Unload(); }

    void OnStarted(const QString& url) override;
    void OnProgress(float progress) override { PageProgressChanged.Raise(progress); }
    void OnFinished(int statusCode, const QString& url) override;
    void OnFailed(int code, const QString& message) override;
    void OnStopped() override { SetState(State::Idle); }
    void OnForeignAddress(const QString& address) override;
    void OnCloseRequested() override { ShouldClose.Raise(); }
    void OnCrashed() override;
    bool TrustsDomain(const QString& domain) const override;

    void Open(std::optional<QString> url);
    void OpenPage();
    void FailSoon(const QString& message);
    void SetShown(bool shown);
    void SetState(State state);

    std::optional<QString> m_url; // none when it was refused
    std::unique_ptr<WebPage> m_page;
    WebPage::Placement m_placement;
    State m_state = State::Idle;
    JobHandle m_pendingFailure;
    JobHandle m_pendingPage;
    bool m_viewFirst = false;
    QStringList m_schemes;
    QStringList m_trustedDomains;
};

} // namespace platform
