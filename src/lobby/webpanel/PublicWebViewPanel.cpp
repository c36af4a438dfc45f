#include "lobby/webpanel/PublicWebViewPanel.h"

// Among the pop-ups, because some of them open it.
PublicWebViewPanel::PublicWebViewPanel()
    : UI_WindowBase(WindowType::PublicWebViewPanel, Layer::Popups)
{
    // The window comes up at once with its spinner, and the page after it.
    webView->LetViewShowFirst();
}

void PublicWebViewPanel::ShowWindow(const WindowArgs& args)
{
    const auto url = args.Get<QString>(0);
    UI_WindowBase::ShowWindow(args);
    LoadUrl(url);
}

void PublicWebViewPanel::LoadUrl(const QString& url)
{
    webView->Load(url);
    webView->Show();
}

// A page that was only hidden would keep its memory, and go on playing its video.
void PublicWebViewPanel::OnDeactivated()
{
    UI_WindowBase::OnDeactivated();
    webView->Hide();
    webView->Unload();
}
