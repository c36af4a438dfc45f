/*
 * Carries calls both ways between a QML page item and a listener. Place and Evaluate act on the
 * item, which reports back through the invokable methods. A script's result returns through
 * Evaluated, matched to its callback by the number that Evaluate gave the call.
 */
#pragma once

#include "platform/webview/WebBrowser.h"

#include <QQuickItem>

#include <map>

namespace platform {

// Joins a BrowserPage.qml to its listener.
class LocalWebPage final : public QObject, public WebPage {
    Q_OBJECT

public:
    LocalWebPage(QQuickItem& item, Listener& listener);
    ~LocalWebPage() override;

    void Place(const Placement& placement) override;
    void Evaluate(const QString& script, OnResult onResult) override;

    // The listener may destroy this object during any of these reports, so none may touch a member
    // after its call.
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
    // Becomes null if the item is destroyed first, and the destructor then has nothing to detach.
    QPointer<QQuickItem> m_item;
    Listener& m_listener;
    std::map<int, OnResult> m_calls;
    int m_lastCall = 0;
};

} // namespace platform
