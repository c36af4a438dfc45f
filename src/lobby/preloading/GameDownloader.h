/*
 * Declares the preload window whose bar and percentage a view follows while a web view works
 * behind it. The constructor only prepares the web view: the address, the game and the action come
 * with Init, which must follow before there is anything to load or show.
 */
#pragma once

#include "engine/Routine.h"
#include "lobby/preloading/PreloadWindow.h"

namespace platform {
class WebView;
struct PageMessage;
} // namespace platform

// Loads a game's page out of sight, again and again until the page says that it is ready or the player gives up.
class GameDownloader : public PreloadWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by GamesDownloadManager")
    Q_PROPERTY(int percent READ Percent NOTIFY progressChanged)
    Q_PROPERTY(double fillAmount MEMBER m_fillAmount NOTIFY progressChanged)

public:
    GameDownloader();

    void Init(const QString& pageUrl, const GamesDownloadManager::Game& forGame, GamesDownloadManager::Action start);

    // Jumps to each new value at once, while fillAmount glides after it.
    int Percent() const { return qRound(Progress * 100); }

signals:
    void progressChanged();

private:
    void OnPageProgress(float progress);
    void OnPageFinished(int statusCode, const QString& address);
    void OnLoadingError(int code, const QString& message);
    void OnMessage(const platform::PageMessage& message);

    Routine CheckIfGameLoadedIE();
    void TryAgain(Seconds delay);
    void Finish();

    platform::WebView* const webView;
    QString url;
    // The furthest point that any attempt has reached, from 0 up to the cap on a loaded page. It
    // is not reset by a reload.
    float Progress = 0;
    bool gameLoadedReceived = false;
    JobHandle checkIfGameLoadedCor;
    std::chrono::seconds gameLoadedWaitTime = 6s;

    AppTime m_startedAt{};
    double m_fillAmount = 0;
    JobHandle m_fill;
    // Kept, like the other handles, so that a newer job can cancel the one before it.
    JobHandle m_reload;
};
