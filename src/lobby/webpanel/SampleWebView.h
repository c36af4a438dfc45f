#pragma once

#include "platform/webview/WebView.h"
#include "ui/stage/ViewObject.h"

// The scene of --page-test, for those who write game pages: it loads a typed address and shows all that the page says.
class SampleWebView : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(platform::WebView* webViewObject MEMBER webViewObject CONSTANT)
    Q_PROPERTY(QString status MEMBER status NOTIFY changed)
    Q_PROPERTY(QString input MEMBER input NOTIFY changed)
    Q_PROPERTY(bool canLoad MEMBER m_canLoad NOTIFY changed)

public:
    static inline const QString SceneName = "PageTest";

    SampleWebView();

    // The input is an address, or a path in the data folder. ",1" after it leaves it unencoded, and ",0" does not.
    Q_INVOKABLE void OnLoadURL();
    Q_INVOKABLE void OnEvaluateJS();
    Q_INVOKABLE void OnClose();

signals:
    void changed();

private:
    void OnStart() override;

    void OnStartLoading(const QString& url);
    void OnLoadCompleted(int statusCode, const QString& url);
    void OnErrorReceived(int code, const QString& message);
    void OnPageMessage(const platform::PageMessage& message);
    void OnShouldClose() { SetStatus("OnShouldClose"); }
    void OnWebContentProcessTerminated() { SetStatus("OnWebContentProcessTerminated"); }

    void SetStatus(const QString& text);

    platform::WebView* webViewObject = Create<platform::WebView>();
    QString status;
    QString input;
    bool m_canLoad = false;
};
