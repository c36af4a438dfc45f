/*
 * Tests two screens that show web pages, on a fake browser that records what it is asked to load.
 * PagePanel opens the public web panel and watches its spinner, its reload button and its two ways
 * back. PageTestScene starts the app with the PageTest setting, types addresses and reads the
 * page's events from one status text. In both, Page() is the browser's latest page, and the tests
 * decide how its load ends with Finish, Fail or Crash.
 */
#include "appdriver/AppTest.h"
#include "platform/DataFolder.h"
#include "platform/webview/WebView.h"
#include "shell/UI_Manager.h"
#include "shell/windows/UI_WindowBase.h"

#include <QFile>

namespace {

struct PagePanel : AppTest {
    PagePanel() { EnterMainScene(); }

    void Open(const QString& url)
    {
        UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {url});
        // Opening the window does not yet load the page; the request reaches the browser while the
        // engine settles.
        engine.Settle();
    }
    FakeWebPage& Page() { return app.Browser().Latest(); }
};

TEST_F(PagePanel, ShowsTheLatestAddressUntilEitherBackClosesIt)
{
    EXPECT_TRUE(app.Browser().loads.isEmpty());
    Open("https://pages.test/faq");
    Open("https://pages.test/how to play");
    EXPECT_FALSE(app.Browser().pages.front().IsOpen());
    EXPECT_EQ(Page().url, "https://pages.test/how%20to%20play");
    EXPECT_TRUE(Page().shown && Page().hasFrame);
    EXPECT_TRUE(app.Shows("PublicWebViewPanel/spinner"));
    Page().Finish();
    EXPECT_FALSE(app.Shows("PublicWebViewPanel/spinner"));

    app.Tap("backButton");
    EXPECT_FALSE(app.Shows("PublicWebViewPanel"));
    EXPECT_FALSE(Page().IsOpen());

    Open("https://pages.test/terms");
    EXPECT_TRUE(Page().shown);
    app.PressBack();
    EXPECT_FALSE(app.Shows("PublicWebViewPanel"));
    EXPECT_FALSE(Page().IsOpen());
}

// The browser's first start is long: the window, which shows its spinner while the page loads, is drawn before the
// browser is asked for the page, and a window closed before then asks for none.
TEST_F(PagePanel, ShowsItsSpinnerBeforeItAsksForThePage)
{
    const auto* page = UI_Manager::Instance->GetWindow(WindowType::PublicWebViewPanel)->findChild<platform::WebView*>();
    // OpenWindow is called directly because Open would settle the engine and so skip the moment
    // when the window is loading but the browser has not been asked.
    UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {QString("https://pages.test/faq")});
    EXPECT_TRUE(page->IsLoading());
    EXPECT_TRUE(app.Browser().loads.isEmpty());
    engine.Settle();
    EXPECT_EQ(app.Browser().loads, QStringList{"https://pages.test/faq"});

    UI_Manager::Instance->CloseWindow(WindowType::PublicWebViewPanel);
    UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {QString("https://pages.test/terms")});
    UI_Manager::Instance->CloseWindow(WindowType::PublicWebViewPanel);
    engine.Settle();
    EXPECT_EQ(app.Browser().loads, QStringList{"https://pages.test/faq"});
}

TEST_F(PagePanel, OffersAnotherTryWhenThePageFails)
{
    Open("https://pages.test/faq");
    Page().Fail();
    app.Tap("reloadButton");
    EXPECT_EQ(app.Browser().loads, QStringList(2, "https://pages.test/faq"));
    EXPECT_FALSE(app.Shows("reloadButton"));
}

TEST_F(PagePanel, LoadsNothingButTheWeb)
{
    // Local paths, scripts and built-in resources end at the reload button without reaching the
    // browser.
    for (const char* address : {"file:///etc/passwd", "/etc/passwd", "javascript:alert(1)", "qrc:/assets", ""}) {
        Open(address);
        EXPECT_TRUE(app.Shows("reloadButton")) << address;
    }
    EXPECT_TRUE(app.Browser().loads.isEmpty());
}

struct PageTestScene : AppTest {
    PageTestScene()
    {
        app.settings["PageTest"] = true;
        StartApp();
    }

    void Load(const QString& input)
    {
        app.Type("input", input);
        app.Tap("loadButton");
    }
    FakeWebPage& Page() { return app.Browser().Latest(); }
    QString Status() { return app.TextOf("status"); }
};

TEST_F(PageTestScene, LoadsTheSamplePageAndShowsWhatItSays)
{
    const QString sample = standIn.web.Url("/test/v5/?/RoomID=");
    ASSERT_TRUE(Page().url.startsWith(sample)) << qPrintable(Page().url);
    // The test does not know the room number, so it checks only the form: one or more digits.
    EXPECT_THAT(Page().url.mid(sample.size()).toStdString(), testing::MatchesRegex("[0-9]+&PlayerID=2"));
    EXPECT_EQ(app.Browser().cacheClearings, 1);
    EXPECT_TRUE(Page().Trusts("localhost"));
    // The host has to match as a whole; beginning with a trusted name is not enough.
    EXPECT_FALSE(Page().Trusts("localhost.pages.test"));

    Page().Start();
    EXPECT_EQ(Status(), "URL => " + Page().url + " Start Loading");
    Page().Finish(404);
    EXPECT_EQ(Status(), "URL => " + Page().url + " Page Finished status code:404");
    Page().Fail(-7, "slow");
    EXPECT_EQ(Status(), "Page Error. code:-7 - Message:slow");
    Page().Crash();
    EXPECT_EQ(Status(), "OnWebContentProcessTerminated");
    // AskToClose replaces the status, as the events above do, whereas a message is added below
    // what is already there.
    Page().AskToClose();
    Page().Send("GameClosed?Reason=1");
    EXPECT_EQ(Status(),
              "OnShouldClose\nMessage From Native\nGameClosed\nnative://GameClosed?Reason=1\nnative\nReason=1");

    app.Tap("submitButton");
    EXPECT_EQ(Page().scripts, QStringList{"EndGame()"});
    app.Tap("closeButton");
    EXPECT_TRUE(app.HasQuit());
}

TEST_F(PageTestScene, ReadsTheTypedAddressAndKeepsPathsInsideTheDataFolder)
{
    const platform::Folder& data = *platform::DataFolder::Instance;
    data.Write("my game.html", "");
    // Without this link the input link/passwd could fail merely for want of a file and would prove
    // nothing about links.
    ASSERT_TRUE(QFile::link("/etc", data.PathOf("link")));

    const QString folder = "file://" + data.Path();
    // With ,0 or no suffix the address is percent-encoded, ,1 passes it on as typed, and ,2 is no
    // suffix but part of the address. So my%20game.html?room=1,1 keeps its %20 instead of getting
    // %2520. An input without a scheme is a path in the data folder.
    const std::pair<QString, QString> loaded[] = {
        {"http://pages.test/a b,0", "http://pages.test/a%20b"},
        {"http://pages.test/a b,1", "http://pages.test/a b"},
        {"http://pages.test/a,2", "http://pages.test/a,2"},
        {"my game.html", folder + "/my%20game.html"},
        {"my%20game.html?room=1,1", folder + "/my%20game.html?room=1"},
    };
    for (const auto& [input, url] : loaded) {
        Load(input);
        EXPECT_EQ(Page().url, url);
    }

    app.Browser().loads.clear();
    // The ways out: a step to the parent, the same step percent-encoded, a sibling folder whose
    // name begins like the data folder's, which a plain prefix comparison would let in, and a link
    // that leads outside.
    for (const char* input : {"../device-id", "%2E%2E/device-id,1", "../data-other/x", "link/passwd"}) {
        Load(input);
        EXPECT_TRUE(Status().startsWith("Page Error.")) << input;
    }
    EXPECT_TRUE(app.Browser().loads.isEmpty());
}

} // namespace
