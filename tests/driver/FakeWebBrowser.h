/*
 * Lets a test play the part of a web page and see what the app does with it. Open adds a
 * FakeWebPage to the browser's deque and gives the app a Handle to it. What the test reports on
 * the page goes to the listener passed to Open, while the app's scripts and placements come back
 * through the Handle into the page's fields. Destroying the Handle clears the listener, and later
 * reports go nowhere.
 */
#pragma once

#include "platform/webview/WebBrowser.h"

#include <QStringList>

#include <deque>
#include <stdexcept>

// A page that does only what the test makes it do. It can still be read once the app has dropped it, but is then mute.
class FakeWebPage {
public:
    bool IsOpen() const { return m_listener != nullptr; }

    void Start() { Tell(&Listener::OnStarted, url); }
    void Progress(float progress) { Tell(&Listener::OnProgress, progress); }
    void Finish(int statusCode = 200) { Tell(&Listener::OnFinished, statusCode, url); }
    void Fail(int code = -102, const QString& text = "refused") { Tell(&Listener::OnFailed, code, text); }
    void AskToClose() { Tell(&Listener::OnCloseRequested); }
    void Crash() { Tell(&Listener::OnCrashed); }
    void GoTo(const QString& address) { Tell(&Listener::OnForeignAddress, address); }
    // Send("GameClosed?Reason=1")
    void Send(const QString& message) { GoTo("native://" + message); }

    // All that a sound game page does as it loads.
    void LoadGame()
    {
        // The listener is looked up anew for each report, so if the app drops the page during one,
        // the rest are skipped.
        Start();
        Send("GameLoaded");
        Finish();
    }

    bool Trusts(const QString& domain) const { return m_listener && m_listener->TrustsDomain(domain); }

    QString url;
    QStringList scripts;
    bool hangs = false; // its scripts never return
    bool shown = false;
    bool hasFrame = false;

private:
    friend class FakeWebBrowser;
    using Listener = platform::WebPage::Listener;

    void Tell(auto report, const auto&... arguments)
    {
        if (m_listener)
            (m_listener->*report)(arguments...);
    }

    // Not owned; null once the app has destroyed its Handle.
    Listener* m_listener = nullptr;
};

class FakeWebBrowser final : public platform::WebBrowser {
public:
    std::unique_ptr<platform::WebPage> Open(const QString& url, platform::WebPage::Listener& listener) override
    {
        // A deque leaves references to its elements valid when it grows at the end, which earlier
        // Handles and tests holding a page rely on.
        FakeWebPage& page = pages.emplace_back();
        page.url = url;
        page.m_listener = &listener;
        loads << url;
        return std::make_unique<Handle>(page);
    }
    void ClearCache() override { ++cacheClearings; }

    FakeWebPage& Latest()
    {
        if (pages.empty())
            throw std::runtime_error("No page has been loaded");
        return pages.back();
    }

    // One for each load or reload, in order.
    std::deque<FakeWebPage> pages;
    QStringList loads;
    int cacheClearings = 0;

private:
    struct Handle final : platform::WebPage {
        explicit Handle(FakeWebPage& fake)
            : page(fake)
        {
        }
        ~Handle() override
        {
            page.m_listener = nullptr;
            page.shown = false;
        }

        void Place(const Placement& placement) override
        {
            page.shown = placement.shown;
            page.hasFrame = placement.frame != nullptr;
        }
        void Evaluate(const QString& script, OnResult onResult) override
        {
            page.scripts << script;
            // The empty result arrives before Evaluate returns. A hanging page still records the
            // script but never answers.
            if (onResult && !page.hangs)
                onResult({});
        }

        // Points into the browser's deque and is written to by the destructor, so the Handle must
        // go before the browser does.
        FakeWebPage& page;
    };
};
