/*
 * Gives the preload windows their common start: the game and the action are stored, and the window
 * is then listed and shown.
 */
#include "lobby/preloading/PreloadWindow.h"

#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"

PreloadWindow::PreloadWindow(WindowType type)
    : UI_WindowBase(type, Layer::Popups)
{
}

void PreloadWindow::Init(const GamesDownloadManager::Game& forGame, GamesDownloadManager::Action start)
{
    // Set before the window shows, because the title and the icon are read from it.
    game = forGame;
    onDownloadFinished = std::move(start);
    // The title is localised at each read, so the signal alone renews it.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &PreloadWindow::titleChanged);
    UI_Manager::Instance->RemoveAndAddWindow(this);
    ShowWindow({});
}

QString PreloadWindow::Title() const
{
    return UI_Manager::LocalisedString(game->LocalisedName);
}

QString PreloadWindow::GameIconPath() const
{
    return common::nimbo::PicturePath(game->NameEn, game->ThumbnailUrl);
}
