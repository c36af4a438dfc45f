#pragma once

#include "lobby/home/UI_GameItem.h"
#include "ui/stage/ViewList.h"

// The lobby's grid: a tile for each game on offer, in the catalogue's order, and how many are playing each.
class GameTiles : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby")
    Q_PROPERTY(QVariantList tiles READ Tiles NOTIFY tilesChanged)

public:
    void Build(const QList<int>& cashPrizeGameIDs);
    bool IsBuilt() const { return !waitSomeSecondsForGamesClick; }
    void RefreshOnlineCounts();

    // Players or rooms, as the configuration chooses. 0 until the hub has told.
    int GetOnlinePlayersValue(int gameId) const;
    static int GetOnlinePlayersValue(const Record<nimbo::GameStatus>& gameStatus);

signals:
    void tilesChanged();

private:
    QVariantList Tiles() const { return ViewList(m_tiles); }
    void OnGetGameLobbyStatus(const nimbo::GameLobbyStatusRes& res);

    QList<UI_GameItem*> m_tiles;
    Records<nimbo::GameStatus> gamesStatus;
    bool waitSomeSecondsForGamesClick = true;
};
