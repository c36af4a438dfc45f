#include "appdriver/AppTest.h"
#include "lobby/webpanel/PublicWebViewPanel.h"
#include "shell/UI_Manager.h"
#include "ui/stage/Stage.h"

#include <QDirIterator>
#include <QFile>

#include <csignal>

namespace {

struct RealBrowser : AppTest {
    RealBrowser()
    {
        app.usesRealBrowser = true;
        EnterMainScene();
    }

    void Listen(platform::WebView* webView)
    {
        view = webView;
        view->AddUrlScheme("native");
        view->MessageReceived.Subscribe(view, [this](const auto& message) { heard << message.rawMessage.mid(9); });
        view->PageFinished.Subscribe(view, [this](int status, const QString&) { ends << QString::number(status); });
        view->PageErrorReceived.Subscribe(view, [this](int, const QString&) { ends << "error"; });
        view->WebContentProcessTerminated.Subscribe(view, [this] { ends << "crash"; });
    }
    void ListenToAHiddenView() { Listen(UI_Manager::Instance->Create<platform::WebView>()); }
    void OpenPanel(const QString& url)
    {
        Listen(UI_Manager::Instance->GetWindow(WindowType::PublicWebViewPanel)->findChild<platform::WebView*>());
        UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {url});
    }

    QString Serve(const QString& path, const QByteArray& script, const QByteArray& body = {})
    {
        const QByteArray page = "<!doctype html><body style='margin:0'>" + body
                                + "<script>const send = text => location.href = 'native://' + text;" + script
                                + "</script>";
        standIn.web.Answer(path, {.body = page, .contentType = "text/html; charset=utf-8"});
        return standIn.web.Url(path);
    }

    // What has been noted once there are so many entries. The list starts afresh.
    QStringList Await(QStringList& notes, int count = 1)
    {
        EXPECT_TRUE(engine.WaitInRealTime([&] { return notes.size() >= count; }));
        // The whole list is handed over, entries beyond count included, so comparing the result
        // also shows that nothing unexpected had come by then.
        return std::exchange(notes, {});
    }

    platform::WebView* view = nullptr;
    QStringList heard;
    QStringList ends;
};

TEST_F(RealBrowser, MessagesKeepTheirCaseAndOrderAndScriptCallsArrive)
{
    ListenToAHiddenView();
    view->Load(Serve("/game", R"(
        function EndGame(name) {
            send('GameFinished?Prize=1&Name=' + encodeURIComponent(name));
            send('GameClosed?Reason=1');
            return 7;
        }
        alert('Nobody is asked');
        console.info('native://Forged');
        const tick = left => left ? requestAnimationFrame(() => tick(left - 1)) : send('GameLoaded');
        tick(5);)"));
    EXPECT_EQ(Await(heard), QStringList{"GameLoaded"});
    EXPECT_EQ(Await(ends), QStringList{"200"});

    QStringList results;
    // EndGame sets location.href twice in a row. Both messages must arrive, in order and still
    // percent-encoded, and the returned 7 comes through the callback.
    view->EvaluateJavaScript("EndGame('س&')", [&](const QVariant& result) { results << result.toString(); });
    EXPECT_EQ(Await(heard, 2), (QStringList{"GameFinished?Prize=1&Name=%D8%B3%26", "GameClosed?Reason=1"}));
    EXPECT_EQ(Await(results), QStringList{"7"});
}

TEST_F(RealBrowser, TellsAnErrorStatusFromNoAnswer)
{
    ListenToAHiddenView();
    standIn.web.Answer("/gone", {.status = 404, .body = "Gone", .contentType = "text/html"});
    view->Load(standIn.web.Url("/gone"));
    EXPECT_EQ(Await(ends), QStringList{"404"});
    view->Load("http://127.0.0.1:2/");
    EXPECT_EQ(Await(ends), QStringList{"error"});
}

TEST_F(RealBrowser, APageThatHangsOrCrashesIsReplacedByAReload)
{
    // The page sends its message and then never yields, yet the message has to get out. Serving
    // the same path again below replaces the answer, so Reload gets a page that works.
    OpenPanel(Serve("/game", "send('Hanging'); for (;;) {}"));
    EXPECT_EQ(Await(heard), QStringList{"Hanging"});

    Serve("/game", "send('GameLoaded')");
    view->Reload();
    EXPECT_EQ(Await(heard), QStringList{"GameLoaded"});
    EXPECT_EQ(Await(ends), QStringList{"200"});

    for (const bool shown : {true, false}) {
        view->Show();
        // The kill ends this process and the reload needs another, so the id is read anew in each
        // round.
        const int process = app.Find("webFrame")->childItems().at(0)->property("renderProcessPid").toInt();
        // To kill, 0 means the caller's whole process group, the test included, so a missing id
        // must stop the test here.
        ASSERT_GT(process, 0);
        if (!shown)
            view->Hide();
        kill(process, SIGKILL);
        EXPECT_EQ(Await(ends), QStringList{"crash"});

        view->Reload();
        EXPECT_EQ(Await(heard), QStringList{"GameLoaded"});
        EXPECT_EQ(Await(ends), QStringList{"200"});
    }
}

TEST_F(RealBrowser, KeepsPagesInTheProfile)
{
    ListenToAHiddenView();
    view->Load(Serve("/game", "send('GameLoaded')"));
    Await(heard);
    const QString cache = app.ProfilePath() + "/data/browser/cache";
    EXPECT_TRUE(QDirIterator(cache, QDir::Files, QDirIterator::Subdirectories).hasNext());
}

TEST_F(RealBrowser, APageCannotReachLocalFiles)
{
    QFile secret(app.ProfilePath() + "/secret.js");
    // The file stays open, so without flush its text could still sit in the buffer when the page
    // asks for it.
    ASSERT_TRUE(secret.open(QFile::WriteOnly) && secret.write("send('Ran')") > 0 && secret.flush());

    ListenToAHiddenView();
    // Three answers are possible: Ran if the script element loads the file, Read if only fetch
    // gets it, Refused if neither does.
    view->Load(Serve("/thief", "const file = 'file://" + secret.fileName().toUtf8() + R"(';
        const script = document.body.appendChild(Object.assign(document.createElement('script'), {src: file}));
        script.onerror = () => fetch(file).then(() => send('Read'), () => send('Refused'));)"));
    EXPECT_EQ(Await(heard), QStringList{"Refused"});
}

TEST_F(RealBrowser, AShownPageIsAsWideAsAPhoneSharpUnmirroredAndTakesTaps)
{
    OpenPanel(Serve("/page", "onclick = tap => send(`Tap?${tap.clientX < 180}&${innerWidth}`)",
                    "<div style='width:180px; height:100vh; background:#f00'></div>"));
    Await(ends);

    for (const QSize size : {QSize(432, 888), QSize(720, 1440)}) {
        Stage::Instance->Window().resize(size);
        const QPoint middle(size.width() / 2, size.height() / 2);
        // The page is 360 units wide at either size, so its red half of 180 ends exactly at the
        // middle: in a window of 432 pixels, 215 is red and 216 white. A blurred edge or a
        // mirrored picture would fail. The picture is polled because the browser redraws some time
        // after the resize.
        EXPECT_TRUE(engine.WaitInRealTime([&] {
            const QImage picture = app.Picture();
            return picture.pixelColor(middle - QPoint(1, 0)) == Qt::red && picture.pixelColor(middle) == Qt::white;
        }));
        app.TapAt({500, 1000});
        EXPECT_EQ(Await(heard), QStringList{"Tap?true&360"});
    }
}

struct RealPageTestScene : AppTest {
    RealPageTestScene()
    {
        app.usesRealBrowser = true;
        app.settings["PageTest"] = true;
        StartApp();
    }

    bool StatusSays(const QString& text)
    {
        return engine.WaitInRealTime([&] { return app.TextOf("status").contains(text); });
    }
};

TEST_F(RealPageTestScene, TheStandInsSamplePageEndsItsGameWhenCalled)
{
    ASSERT_TRUE(StatusSays("Page Finished status code:200"));
    app.Tap("submitButton");
    // Both messages are matched as one text, which fixes their order and lets nothing come between
    // them.
    EXPECT_TRUE(
        StatusSays("Message From Native\nGameFinished\nnative://GameFinished?Prize=1\nnative\nPrize=1\n"
                   "Message From Native\nGameClosed\nnative://GameClosed?Reason=1&Score=1\nnative\nReason=1\nScore=1"))
        << qPrintable(app.TextOf("status"));
}

} // namespace
