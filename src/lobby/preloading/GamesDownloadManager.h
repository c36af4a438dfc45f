#pragma once

#include "engine/Owner.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "messages/hub/GameCatalogue.h"

#include <functional>

class GameDownloader;

// Sees to it that a game's page has been loaded once on this device, and so lies in the cache, before anyone waits for
// it in a match. Every way into a game asks first:
//
//     if (GamesDownloadManager::instance->IsGameDownloaded(game, roomType, this, start))
//         start();
class GamesDownloadManager : public SceneObject {
    Q_OBJECT

public:
    using Game = Record<common::nimbo::GameConfigs::GameConfig>;
    using RoomType = Record<common::nimbo::GameConfigs::RoomType>;
    using Action = std::function<void()>;

    static inline GamesDownloadManager* instance = nullptr;

    // When false, the preload window has opened, and runs the action later unless the player cancels or its owner goes.
    bool IsGameDownloaded(const Game& game, const RoomType& roomType, Owner owner, Action onDownloadFinished);

    void FinishedDownloadingGame(const QString& url, GameDownloader* gameDownloader);

private:
    void OnCreated() override;

    void DownloadGame(const Game& game, const RoomType& roomType, Action onDownloadFinished);

    std::vector<Text> downloadedUrls;
    Publication<GamesDownloadManager> m_publication{instance, this};
};
