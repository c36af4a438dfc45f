#pragma once

#include "engine/SceneObject.h"
#include "lobby/leaderboard/LeaderboardModel.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Leaderboards.h"

class LeaderboardPanel;

// One period's board of a game's room type in the leaderboard window. It fills itself while its tab shows it, from
// the reply kept under the lobby's key until it expires or else from the hub, and empties itself when hidden.
class LeaderboardItemsPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the leaderboard window")
    Q_PROPERTY(LeaderboardModel* board MEMBER m_board CONSTANT)
    Q_PROPERTY(bool isInRequest MEMBER isInRequest NOTIFY changed)

public:
    LeaderboardItemsPanel();

    void Set(LeaderboardPanel* leaderboardpanel, const Record<nimbo::GameConfigs::GameConfig>& game,
             int currentRoomType, nimbo::LeaderboardType leaderboardType);
    void RefreshList();
    void OnGetLeaderboard(const nimbo::GetLeaderboardRes& res);
    void CreateLeaderboard(const nimbo::GetLeaderboardRes& res, const QString& key);
    // The rows of the kept reply, if there is one, ahead of the window's view: a view made with them makes its podium
    // and its rows once, where one made empty made the podium first and then set it and made the rows.
    void FillFromStore();

    nimbo::GetLeaderboardReq Wanted() const;
    LeaderboardModel* Board() const { return m_board; }
    bool IsInRequest() const { return isInRequest; }

signals:
    void changed();

    // The rows are shown anew, from the top.
    void shown();

protected:
    void OnActivated() override { RefreshList(); }

private:
    void Fill(const nimbo::GetLeaderboardRes& res, const QString& key);

    LeaderboardPanel* leaderboardpanel = nullptr;
    Record<nimbo::GameConfigs::GameConfig> game;
    int currentRoomType = 0;
    nimbo::LeaderboardType leaderboardType = nimbo::LeaderboardType::Daily;
    bool isInRequest = false;
    // The reply that the rows were made from. Shown again, it keeps them, which spares making them anew each time the
    // tab or the window comes back.
    QString m_filledFrom;
    DateTime m_filledExpiry;
    LeaderboardModel* const m_board = new LeaderboardModel(this, LeaderboardModel::PodiumPlaces);
};
