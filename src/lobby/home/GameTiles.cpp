/*
 * Builds the lobby's tiles from the configured games and keeps their online counts current. The
 * last statuses received are stored, so tiles made by a later Build start with known counts
 * instead of waiting for the next reply.
 */
#include "lobby/home/GameTiles.h"

#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

void GameTiles::Build(const QList<int>& cashPrizeGameIDs)
{
    for (UI_GameItem* tile : std::exchange(m_tiles, {}))
        tile->Destroy();

    for (int index = 0; const auto& game : NetworkManager::Configs->Configs->Games) {
        if (game->HasLobbyTile()) {
            auto* tile = Create<UI_GameItem>(game, cashPrizeGameIDs.contains(game->ID));
            tile->setObjectName(game->NameEn + QString::number(index));
            tile->SetOnlinePlayers(GetOnlinePlayersValue(game->ID));
            // True only during the first Build, so only the first set of tiles starts its click
            // timer. Clearing the flag afterwards is also what makes IsBuilt true.
            if (waitSomeSecondsForGamesClick)
                tile->StartClickDisablerTimer();
            m_tiles << tile;
        }
        // Counts games without a tile too, so the number in an object name is the place in the
        // catalogue: if the second of three games has no tile, the names end in 0 and 2.
        ++index;
    }
    waitSomeSecondsForGamesClick = false;
    emit tilesChanged();
}

void GameTiles::RefreshOnlineCounts()
{
    Request(this, NetworkManager::SendGetGameLobbyStatus).Then(std::bind_front(&GameTiles::OnGetGameLobbyStatus, this));
}

void GameTiles::OnGetGameLobbyStatus(const nimbo::GameLobbyStatusRes& res)
{
    gamesStatus = res.Games;
    for (const auto& status : gamesStatus) {
        const auto tile
            = std::ranges::find(m_tiles, status->ID, [](const UI_GameItem* item) { return item->Data->ID; });
        // A status may concern a game that has no tile; it stays in gamesStatus but updates
        // nothing.
        if (tile != m_tiles.end())
            (*tile)->SetOnlinePlayers(GetOnlinePlayersValue(status));
    }
}

int GameTiles::GetOnlinePlayersValue(int gameId) const
{
    // Stays an empty record when no status matches, which gives 0. If an id occurs twice, the
    // later status counts.
    Record<nimbo::GameStatus> last;
    for (const auto& status : gamesStatus) {
        if (status->ID == gameId)
            last = status;
    }
    return GetOnlinePlayersValue(last);
}

int GameTiles::GetOnlinePlayersValue(const Record<nimbo::GameStatus>& gameStatus)
{
    const bool countsPlayers
        = NetworkManager::Configs->Configs->GameStatusDisplayItem == nimbo::GameRoomStatusItem::Player;
    return countsPlayers ? gameStatus->Players : gameStatus->Rooms;
}
