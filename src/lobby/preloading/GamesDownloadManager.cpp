/*
 * Keeps the list of page addresses that have been loaded on this device, and opens a preload for a
 * game whose address is not on it. The list is read from the preferences at creation and written
 * back whole after each finished preload.
 */
#include "lobby/preloading/GamesDownloadManager.h"

#include "lobby/preloading/GameDownloader.h"
#include "shell/UI_Manager.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

const QString DownloadedUrlsKey = "dus";

} // namespace

void GamesDownloadManager::OnCreated()
{
    const auto stored = DataPersistanceUtility::LoadDataFromPreferences<List<Text>>(DownloadedUrlsKey);
    downloadedUrls.assign(stored.begin(), stored.end());
}

bool GamesDownloadManager::IsGameDownloaded(const Game& game, const RoomType& roomType, Owner owner,
                                            Action onDownloadFinished)
{
    // A native game has no page to load. Any other is judged by its room type's address, so room
    // types that share one need a single preload, and a new address needs another.
    if (game->Platform == common::nimbo::Platforms::Native || std::ranges::count(downloadedUrls, roomType->URL) > 0)
        return true;

    DownloadGame(game, roomType, [owner, action = std::move(onDownloadFinished)] {
        // Asked only when the preload ends, as the owner may have gone by then and the action may
        // still point to it.
        if (owner)
            action();
    });
    return false;
}

void GamesDownloadManager::DownloadGame(const Game& game, const RoomType& roomType, Action onDownloadFinished)
{
    UI_Manager::Instance->Create<GameDownloader>()->Init(roomType->URL, game, std::move(onDownloadFinished));
}

void GamesDownloadManager::FinishedDownloadingGame(const QString& url, GameDownloader* gameDownloader)
{
    gameDownloader->Destroy();
    downloadedUrls.push_back(url);
    DataPersistanceUtility::SaveDataToPreferences(List<Text>(downloadedUrls), DownloadedUrlsKey);
}
