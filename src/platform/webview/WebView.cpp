/*
 * Drives one page at a time through the states loading, idle and failed. Each load goes through
 * Open, which drops the previous page and then opens the new one at once or two frames later, or
 * reports a refused address on the next frame. When the page starts, finishes, fails or crashes,
 * the state is set before the event is raised, so handlers see the new one. The placement is kept
 * here, so it can be set before there is a page and is applied to each new one.
 */
#include "platform/webview/WebView.h"

#include "engine/DelayedCall.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {
namespace {

// Follows links, where the file exists.
QString RealPath(const QString& path)
{
    const QFileInfo file(QDir::cleanPath(path));
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

} // namespace

void WebView::Load(const QString& address, Encoding encoding)
{
    const QUrl url(address.trimmed());
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        Open(std::nullopt);
    else
        Open(encoding == Encoding::Normal ? url.toString(QUrl::FullyEncoded) : address);
}

void WebView::LoadDataFile(const QString& path, Encoding encoding)
{
    // The closing slash keeps a neighbour such as "data-old" from counting as inside "data".
    const QString folder = RealPath(DataFolder::Instance->Path()) + '/';
    const auto encoded = [](const QString& file) { return QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded); };
    // A path that is already encoded is appended as it is, since encoding it again would turn
    // "%20" into "%2520".
    const QString url = encoding == Encoding::Normal ? encoded(folder + path) : encoded(folder) + path;
    // The finished address is turned back into a file before the check, so that encoded dots count
    // too: with the folder "/data/", the path "../x" resolves to "/x" and is refused.
    const bool isInside = RealPath(QUrl(url).toLocalFile()).startsWith(folder) && QUrl(url).isValid();
    Open(isInside ? std::optional(url) : std::nullopt);
}

void WebView::Reload()
{
    // Before any load, or after a refused address, there is no URL, and this ends in the same
    // failure.
    Open(m_url);
}

void WebView::Unload()
{
    // Both waits are cancelled, or a failure or page of the earlier load would still turn up after
    // this.
    m_pendingFailure.Cancel();
    m_pendingPage.Cancel();
    m_page.reset();
    SetState(State::Idle);
}

void WebView::Open(std::optional<QString> url)
{
    if (IsDestroyed())
        return;

    Unload();
    SetState(State::Loading);
    m_url = std::move(url);
    if (!m_url) {
        FailSoon("The address is not allowed");
        return;
    }
    if (!m_viewFirst) {
        OpenPage();
        return;
    }
    // Two frames on, as the first may come before the window has drawn.
    m_pendingPage = CallNextFrame(this, [this] { m_pendingPage = CallNextFrame(this, [this] { OpenPage(); }); });
}

void WebView::OpenPage()
{
    try {
        m_page = WebBrowser::Instance->Open(*m_url, *this);
        m_page->Place(m_placement);
    } catch (const Failure& failure) {
        FailSoon(failure.what());
    }
}

// Waiting a frame lets the caller of Load return before the error is raised. An Unload or another
// load in the meantime cancels it.
void WebView::FailSoon(const QString& message)
{
    m_pendingFailure = CallNextFrame(this, [this, message] { OnFailed(RefusedCode, message); });
}

void WebView::SetFrame(QQuickItem* frame, qreal frameScale)
{
    m_placement.frame = frame;
    m_placement.frameScale = frameScale;
    if (m_page)
        m_page->Place(m_placement);
}

void WebView::SetShown(bool shown)
{
    m_placement.shown = shown;
    if (m_page)
        m_page->Place(m_placement);
}

// Without a page the script is dropped, and onResult is not called.
void WebView::EvaluateJavaScript(const QString& script, WebPage::OnResult onResult)
{
    if (m_page)
        m_page->Evaluate(script, std::move(onResult));
}

void WebView::OnStarted(const QString& url)
{
    SetState(State::Loading);
    PageStarted.Raise(url);
}

void WebView::OnFinished(int statusCode, const QString& url)
{
    SetState(State::Idle);
    PageFinished.Raise(statusCode, url);
}

void WebView::OnFailed(int code, const QString& message)
{
    SetState(State::Failed);
    PageErrorReceived.Raise(code, message);
}

void WebView::OnForeignAddress(const QString& address)
{
    const auto message = PageMessage::Parse(address);
    if (message && m_schemes.contains(message->scheme, Qt::CaseInsensitive))
        MessageReceived.Raise(*message);
}

void WebView::OnCrashed()
{
    SetState(State::Failed);
    WebContentProcessTerminated.Raise();
}

bool WebView::TrustsDomain(const QString& domain) const
{
    // A local file's address has no host, so it is refused here whatever the list holds.
    return !domain.isEmpty() && m_trustedDomains.contains(domain, Qt::CaseInsensitive);
}

void WebView::SetState(State state)
{
    // Signals only a real change: when OnStarted follows Open, the state is already Loading and
    // nothing is emitted.
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}

} // namespace platform
