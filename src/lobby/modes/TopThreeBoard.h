#pragma once

#include "lobby/leaderboard/LeaderboardModel.h"
#include "messages/hub/GameCatalogue.h"

// The small board under the mode cards: the best three of one room type, and the player's own rank there. A game with
// one room type has a beginner tab, and any other a pro tab for its second and a legend tab for its third.
class TopThreeBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mode selection")
    Q_PROPERTY(LeaderboardModel* board MEMBER m_board CONSTANT)
    Q_PROPERTY(int roomTypesCount READ RoomTypesCount NOTIFY changed)
    Q_PROPERTY(bool legendSelected MEMBER m_legendSelected NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(int myRank MEMBER m_myRank NOTIFY changed)

public:
    using QObject::QObject;

    void Load(const Record<nimbo::GameConfigs::GameConfig>& game);
    Q_INVOKABLE void ProTabClicked() { SelectTab(false); }
    Q_INVOKABLE void LegendTabClicked() { SelectTab(true); }

    int RoomTypesCount() const { return int(m_game->RoomTypes.size()); }

signals:
    void changed();

private:
    static constexpr int NoRank = -1;

    // Whether a stored board has shown at once.
    bool GetBeginnerLB();
    bool GetTopPlayers();
    template <class Res, class... Args>
    bool Fetch(const QString& key, void (TopThreeBoard::*show)(const Res&), Args... request);

    void SetBeginnerTexts(const nimbo::GetLeaderboardRes& res);
    void OnGetLeaderboardTopUsers(const nimbo::GetLeaderboardTopUsersRes& res);
    void SelectTab(bool legend);
    void Show(const Records<nimbo::LeaderboardPlayerInfo>& players, int myRank);

    Record<nimbo::GameConfigs::GameConfig> m_game;
    Record<nimbo::GetLeaderboardTopUsersRes> getLeaderboardTopUsersRes;
    bool m_legendSelected = false;
    bool m_loading = false;
    int m_myRank = NoRank;
    LeaderboardModel* m_board = new LeaderboardModel(this, LeaderboardModel::PodiumPlaces);
};
