/*
 * Draws what the app shows around a browser view: a game's preloading, a page panel and the page
 * test. The view is a fake, so progress, loading, failure and messages happen when a test calls
 * for them.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

using WebViewScreens = AppTest;

TEST_F(WebViewScreens, Preloading)
{
    EnterMainScene();
    const auto game = NetworkManager::Configs->Configs->Games.At(0);
    GamesDownloadManager::instance->IsGameDownloaded(game, game->FirstRoomType(), &engine, [] {});
    app.Browser().Latest().Progress(0.64f);
    // No further progress is sent during these 31 seconds, so the picture shows a download held at
    // 0.64.
    engine.Advance(31s);
    DrawScreens(app, "preload");

    app.Browser().Latest().LoadGame();
    engine.Advance(1s);
    DrawScreens(app, "preload-finished");
}

TEST_F(WebViewScreens, PagePanel)
{
    EnterMainScene();
    UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {standIn.web.Url("/faq")});
    engine.Advance(1s);
    DrawScreens(app, "page-panel-loading");
    app.Browser().Latest().Fail();
    DrawScreens(app, "page-panel-failed");
}

TEST_F(WebViewScreens, PageTest)
{
    // Both settings have to be in place before the app starts.
    app.settings["PageTest"] = true;
    // The browser here is a fake that fetches nothing, and the stand-in's own port changes from run to run.
    app.settings["PageTestHost"] = "127.0.0.1:8080";
    StartApp();
    app.Browser().Latest().Finish();
    app.Browser().Latest().Send("GameClosed?Reason=1");
    DrawScreens(app, "page-test");
}
