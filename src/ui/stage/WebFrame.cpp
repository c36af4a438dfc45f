/*
 * Passes the web view this item as its frame, with the canvas scale, again whenever size,
 * visibility or scale changes, and clears that frame when the web view is swapped or the item is
 * destroyed.
 */
#include "ui/stage/WebFrame.h"

#include "ui/stage/Stage.h"

WebFrame::WebFrame(QQuickItem* parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &WebFrame::Hold);
    connect(this, &QQuickItem::heightChanged, this, &WebFrame::Hold);
    connect(this, &QQuickItem::visibleChanged, this, &WebFrame::Hold);
    connect(&Stage::Instance->Canvas(), &QQuickItem::scaleChanged, this, &WebFrame::Hold);
}

WebFrame::~WebFrame()
{
    LetGo();
}

void WebFrame::SetWebView(platform::WebView* webView)
{
    if (m_webView == webView)
        return;
    // Comes before the assignment, because LetGo acts on whatever m_webView still holds.
    LetGo();
    m_webView = webView;
    Hold();
    emit webViewChanged();
}

void WebFrame::Hold()
{
    if (m_webView)
        m_webView->SetFrame(this, Stage::Instance->Canvas().scale());
}

void WebFrame::LetGo()
{
    if (m_webView)
        m_webView->SetFrame(nullptr, 1);
}
