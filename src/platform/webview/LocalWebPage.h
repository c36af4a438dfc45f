#pragma once

#include "platform/webview/WebBrowser.h"

#include <QQuickItem>

#include <map>
#include <vector>

namespace platform {

// Joins a BrowserPage.qml to its listener. Until the browser has started, it keeps what it is asked for the item.
class LocalWebPage final : public QObject, public WebPage {
    Q_OBJECT

public:
    explicit LocalWebPage(Listener& listener);
    ~LocalWebPage() override;

    // Once for each page, when the browser has made its item.
    void Attach(QQuickItem& item);

    void Place(const Placement& placement) override;
    void Evaluate(const QString& script, OnResult onResult) override;

    Q_INVOKABLE void Started(const QUrl& url) { m_listener.OnStarted(url.toString()); }
    Q_INVOKABLE void Progressed(float progress) { m_listener.OnProgress(progress); }
    Q_INVOKABLE void Finished(int statusCode, const QUrl& url) { m_listener.OnFinished(statusCode, url.toString()); }
    Q_INVOKABLE void Failed(int code, const QString& message) { m_listener.OnFailed(code, message); }
    Q_INVOKABLE void Stopped() { m_listener.OnStopped(); }
    Q_INVOKABLE void WentTo(const QString& address) { m_listener.OnForeignAddress(address); }
    Q_INVOKABLE void CloseRequested() { m_listener.OnCloseRequested(); }
    Q_INVOKABLE void Crashed() { m_listener.OnCrashed(); }
    Q_INVOKABLE bool Trusts(const QUrl& origin) const { return m_listener.TrustsDomain(origin.host()); }
    Q_INVOKABLE void Evaluated(int call, const QVariant& result);

private:
    void Apply();
    void Run(const QString& script, int call);

    QPointer<QQuickItem> m_item;
    Listener& m_listener;
    Placement m_placement;
    std::map<int, OnResult> m_calls;
    std::vector<std::pair<QString, int>> m_unsentCalls;
    int m_lastCall = 0;
};

} // namespace platform
