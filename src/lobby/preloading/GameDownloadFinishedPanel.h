#pragma once

#include "lobby/preloading/PreloadWindow.h"

// After a slow preload the player may have looked away, so the game starts only when asked to.
class GameDownloadFinishedPanel : public PreloadWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by GameDownloader")

public:
    GameDownloadFinishedPanel()
        : PreloadWindow(WindowType::GameDownloadFinished)
    {
    }

    Q_INVOKABLE void OkClicked()
    {
        onDownloadFinished();
        Destroy();
    }
};
