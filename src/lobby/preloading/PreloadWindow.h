#pragma once

#include "lobby/preloading/GamesDownloadManager.h"
#include "shell/windows/UI_WindowBase.h"

// A pop-up that stands between the player and one start of one game. Back drops the start, and the window with it.
class PreloadWindow : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a preload")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(QString gameIconPath READ GameIconPath CONSTANT)

public:
    explicit PreloadWindow(WindowType type);

    void Init(const GamesDownloadManager::Game& forGame, GamesDownloadManager::Action start);
    void OnBackClicked() override { Destroy(); }

    QString Title() const;
    QString GameIconPath() const;

signals:
    void titleChanged();

protected:
    GamesDownloadManager::Game game;
    GamesDownloadManager::Action onDownloadFinished;
};
