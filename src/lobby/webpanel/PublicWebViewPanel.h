#pragma once

#include "platform/webview/WebView.h"
#include "shell/windows/UI_WindowBase.h"

// The in-app browser, for guides, questions and terms. It is opened with the address, as a QString.
class PublicWebViewPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(platform::WebView* webView MEMBER webView CONSTANT)

public:
    PublicWebViewPanel();

    void ShowWindow(const WindowArgs& args) override;
    void LoadUrl(const QString& url);

private:
    void OnDeactivated() override;

    platform::WebView* webView = Create<platform::WebView>();
};
