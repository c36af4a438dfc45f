/*
 * Drives the page test scene: builds a first address from the settings, wires the web view's
 * events to handlers and loads the page. After that the input can be loaded again on demand. The
 * handlers end in SetStatus, which stores the text and notifies the view.
 */
#include "lobby/webpanel/SampleWebView.h"

#include "engine/Random.h"
#include "platform/Lifecycle.h"
#include "platform/Settings.h"

using platform::WebView;

SampleWebView::SampleWebView()
    : ViewObject(Layer::Scene)
{
}

void SampleWebView::OnStart()
{
    const platform::Settings& settings = *platform::Settings::Instance;
    input = QString("http://%1/test/v5/?/RoomID=%2&PlayerID=2")
                .arg(settings.GetString("PageTestHost"), QString::number(Random::Instance->Range(1, 99999)));

    webViewObject->Show();
    WebView::CleanCache();
    for (const QString& domain : settings.GetStringList("PageTestDomains"))
        webViewObject->AddPermissionTrustDomain(domain);

    // Subscriptions and the scheme come before the first load, so that its events and messages
    // find their handlers.
    webViewObject->MessageReceived.Subscribe(this, &SampleWebView::OnPageMessage);
    webViewObject->PageStarted.Subscribe(this, &SampleWebView::OnStartLoading);
    webViewObject->PageFinished.Subscribe(this, &SampleWebView::OnLoadCompleted);
    webViewObject->PageErrorReceived.Subscribe(this, &SampleWebView::OnErrorReceived);
    webViewObject->ShouldClose.Subscribe(this, &SampleWebView::OnShouldClose);
    webViewObject->WebContentProcessTerminated.Subscribe(this, &SampleWebView::OnWebContentProcessTerminated);
    webViewObject->AddUrlScheme(platform::PageMessage::GameScheme());

    OnLoadURL();
    m_canLoad = true;
    emit changed();
}

void SampleWebView::OnLoadURL()
{
    // Only a second field of exactly 0 or 1 is a flag. "page.html,1" loads page.html with
    // Encoding::None, while "a,b.html" is kept whole and loaded with Encoding::Normal.
    const QString flag = input.section(',', 1, 1);
    const QString address = flag == "0" || flag == "1" ? input.section(',', 0, 0) : input;
    const auto encoding = flag == "1" ? WebView::Encoding::None : WebView::Encoding::Normal;
    if (address.startsWith("http"))
        webViewObject->Load(address, encoding);
    else
        webViewObject->LoadDataFile(address, encoding);
}

void SampleWebView::OnEvaluateJS()
{
    // The page has to define a global EndGame function for this to call.
    webViewObject->EvaluateJavaScript("EndGame()");
}

void SampleWebView::OnClose()
{
    platform::Lifecycle::Instance->Quit();
}

void SampleWebView::OnStartLoading(const QString& url)
{
    SetStatus("URL => " + url + " Start Loading");
}

void SampleWebView::OnLoadCompleted(int statusCode, const QString& url)
{
    SetStatus(QString("URL => %1 Page Finished status code:%2").arg(url, QString::number(statusCode)));
}

void SampleWebView::OnErrorReceived(int code, const QString& message)
{
    SetStatus(QString("Page Error. code:%1 - Message:%2").arg(QString::number(code), message));
}

void SampleWebView::OnPageMessage(const platform::PageMessage& message)
{
    // One line for each part, then one for each argument, such as "score=5".
    QStringList lines{"Message From Native", message.path, message.rawMessage, message.scheme};
    for (const auto& [key, value] : message.args)
        lines << key + '=' + value;
    // Added to the present status, where the other events replace it, so successive messages pile
    // up until the next such event.
    SetStatus(status + '\n' + lines.join('\n'));
}

void SampleWebView::SetStatus(const QString& text)
{
    status = text;
    emit changed();
}
