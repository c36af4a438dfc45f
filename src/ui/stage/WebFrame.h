#pragma once

#include "platform/webview/WebView.h"

#include <QQmlEngine>
#include <QQuickItem>

// The rectangle that a web view fills while it is shown:
//
//     WebFrame { webView: controller.webView; anchors.fill: parent }
class WebFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(platform::WebView* webView READ WebView WRITE SetWebView NOTIFY webViewChanged)

public:
    explicit WebFrame(QQuickItem* parent = nullptr);
    ~WebFrame() override;

    platform::WebView* WebView() const { return m_webView; }
    void SetWebView(platform::WebView* webView);

signals:
    void webViewChanged();

private:
    void Hold();
    void LetGo();

    QPointer<platform::WebView> m_webView;
};

// Describes the web view, whose layer has no QML module, to the QML tools.
struct ForeignWebView {
    Q_GADGET
    QML_FOREIGN(platform::WebView)
    QML_ANONYMOUS
};
