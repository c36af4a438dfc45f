/*
 * Takes a web view through load, wait and reload until the page sends GameLoaded. A finished page
 * starts a routine that looks for the message once a second: the message leads to Finish, and
 * silence to TryAgain, as does an error or a crash. The attempts share the flag for the message,
 * which each reload clears, and a waiting time that grows.
 */
#include "lobby/preloading/GameDownloader.h"

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "lobby/preloading/GameDownloadFinishedPanel.h"
#include "platform/webview/WebView.h"
#include "shell/UI_Manager.h"

namespace {

// The rest of the bar stands for the page's own start-up.
constexpr float LoadedProgress = 0.91f;
constexpr Seconds FillDuration = 300ms;
constexpr auto LongerWaitEachTime = 10s;
constexpr Seconds RetryAfterSilence = 1s;
constexpr Seconds RetryAfterError = 3s;
constexpr Seconds SlowPreload = 30s;

} // namespace

GameDownloader::GameDownloader()
    : PreloadWindow(WindowType::GameDownloader)
    , webView(Create<platform::WebView>())
{
    // The scheme and the handlers are in place before Init loads the page, so that nothing it
    // reports early is missed.
    webView->AddUrlScheme(platform::PageMessage::GameScheme());
    webView->PageProgressChanged.Subscribe(this, &GameDownloader::OnPageProgress);
    webView->PageFinished.Subscribe(this, &GameDownloader::OnPageFinished);
    webView->PageErrorReceived.Subscribe(this, &GameDownloader::OnLoadingError);
    webView->MessageReceived.Subscribe(this, &GameDownloader::OnMessage);
    webView->WebContentProcessTerminated.Subscribe(this, [this] { OnLoadingError(0, "The page crashed"); });
}

void GameDownloader::Init(const QString& pageUrl, const GamesDownloadManager::Game& forGame,
                          GamesDownloadManager::Action start)
{
    PreloadWindow::Init(forGame, std::move(start));
    url = pageUrl;
    m_startedAt = Clock::Instance->Now();
    Log::Info(QString("%1 download started. %2").arg(QString(game->NameEn), url));
    webView->Load(url);
}

void GameDownloader::OnPageProgress(float progress)
{
    // A reload reports from the bottom again, and lower values are dropped so that the bar never
    // runs back. A report of 1.0 is capped at 0.91 and shows as 91 percent.
    progress = std::min(progress, LoadedProgress);
    if (progress <= Progress)
        return;

    Progress = progress;
    emit progressChanged();
    m_fill.Cancel();
    // Starts from the fill now drawn and not from the last goal, so the bar does not jump. If it
    // stands at 0.3 on its way to 0.5 when 0.7 comes in, it goes on from 0.3 to 0.7.
    m_fill = StartTween(
        this, {.from = m_fillAmount, .to = Progress, .duration = FillDuration, .onUpdate = [this](double fill) {
                   m_fillAmount = fill;
                   emit progressChanged();
               }});
}

void GameDownloader::OnPageFinished(int statusCode, const QString&)
{
    Log::Info(QString("%1 download finished. statusCode: %2").arg(QString(game->NameEn)).arg(statusCode));
    OnPageProgress(LoadedProgress);
    // Only one wait may run at a time, or each would count down and ask for a reload by itself.
    // The status code is only logged: readiness rests on the page's message.
    checkIfGameLoadedCor.Cancel();
    checkIfGameLoadedCor = StartRoutine(this, CheckIfGameLoadedIE());
}

void GameDownloader::OnLoadingError(int code, const QString& message)
{
    Log::Info(QString("%1 download errored. %2. code: %3. url: %4")
                  .arg(QString(game->NameEn), message, QString::number(code), url));
    TryAgain(RetryAfterError);
}

void GameDownloader::OnMessage(const platform::PageMessage& message)
{
    if (message.path != "GameLoaded")
        return;
    Log::Info("GameLoaded Received.");
    // Only raises the flag, which the routine reads before its first pause, so a message that
    // comes before the page has finished still counts.
    gameLoadedReceived = true;
}

Routine GameDownloader::CheckIfGameLoadedIE()
{
    for (auto left = gameLoadedWaitTime; left > 0s; --left) {
        if (gameLoadedReceived) {
            Log::Info("CheckIfGameLoadedIE, gameLoadedReceived");
            Finish();
            co_return;
        }
        Log::Info(QString("gameLoadedReceived == false time: %1").arg(left.count()));
        co_await Wait(1s);
    }
    // Each silent attempt gives the next one more time: 6 s, then 16 s, then 26 s.
    gameLoadedWaitTime += LongerWaitEachTime;
    Log::Info("Wait for gameLoaded timed out.");
    TryAgain(RetryAfterSilence);
}

// One fault can be reported twice, as an error and as a crash, and is still one reload.
void GameDownloader::TryAgain(Seconds delay)
{
    Log::Info("TryAgainIE");
    m_reload.Cancel();
    m_reload = CallAfter(this, delay, [this] {
        // Without this, the message from the page before would make the reloaded one count as
        // ready.
        gameLoadedReceived = false;
        webView->Load(url);
    });
}

// The address is remembered first, so that a start that asks again is not sent back here.
void GameDownloader::Finish()
{
    GamesDownloadManager::instance->FinishedDownloadingGame(url, this);
    // Measured from Init, with all reloads and pauses included. After 29 s the game starts by
    // itself, while after 30 s the action passes to a panel that waits for a tap.
    if (Clock::Instance->Now() - m_startedAt >= SlowPreload)
        UI_Manager::Instance->Create<GameDownloadFinishedPanel>()->Init(game, onDownloadFinished);
    else
        onDownloadFinished();
}
