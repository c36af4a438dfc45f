/*
 * Ties the board's content to the tab: showing the tab loads the daily board, and leaving it
 * empties the list. Set names the game and room type beforehand, and the two Show methods choose
 * the period.
 */
#pragma once

#include "engine/SceneObject.h"
#include "lobby/leaderboard/LeaderboardModel.h"
#include "messages/hub/GameCatalogue.h"

// The leaderboard tab of the mode selection: a game's daily or weekly board. It is active while its tab shows.
class LBPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mode selection")
    Q_PROPERTY(LeaderboardModel* board MEMBER m_board CONSTANT)
    Q_PROPERTY(bool isWeekly READ IsWeekly NOTIFY changed)
    Q_PROPERTY(bool isInRequest MEMBER isInRequest NOTIFY changed)

public:
    LBPanel();

    // Loads nothing itself; the values count from the next refresh.
    void Set(const Record<nimbo::GameConfigs::GameConfig>& game, int currentRoomType);
    Q_INVOKABLE void ShowDaily() { RefreshList(nimbo::LeaderboardType::Daily); }
    Q_INVOKABLE void ShowWeekly() { RefreshList(nimbo::LeaderboardType::Weekly); }

    bool IsWeekly() const { return m_wanted.LeaderboardType == nimbo::LeaderboardType::Weekly; }

signals:
    void changed();

private:
    // The tab opens on the daily board, even if the weekly one was showing last.
    void OnActivated() override { ShowDaily(); }
    void OnDeactivated() override { m_board->Clear(); }

    void RefreshList(nimbo::LeaderboardType leaderboardType);
    void RequestBoard();
    bool Wants(const QString& key) const;

    // The latest choice, which may be ahead of the request under way.
    nimbo::GetLeaderboardReq m_wanted;
    // While false, the list stays empty and nothing is asked of the hub.
    bool m_gameHasBoards = false;
    bool isInRequest = false;
    LeaderboardModel* m_board = new LeaderboardModel(this, LeaderboardModel::PodiumPlaces);
};
