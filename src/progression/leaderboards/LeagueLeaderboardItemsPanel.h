#pragma once

#include "engine/SceneObject.h"
#include "lobby/leaderboard/LeaderboardModel.h"
#include "messages/hub/Leagues.h"

class LeaderboardPanel;

// A league's board in the leaderboard window: its rows, with the reward of each rank and, once the league is over,
// the claim; the rewards of the first three places while nobody has played; and the button that starts a league game
// until the league ends. It empties itself when hidden.
class LeagueLeaderboardItemsPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the leaderboard window")
    Q_PROPERTY(LeaderboardModel* board MEMBER m_board CONSTANT)
    Q_PROPERTY(bool rewardsShown MEMBER m_rewardsShown NOTIFY changed)
    Q_PROPERTY(QStringList leagueRewardsText MEMBER leagueRewardsText NOTIFY changed)
    Q_PROPERTY(QStringList prizeImages MEMBER m_prizeImages NOTIFY changed)
    Q_PROPERTY(bool isCashLeague MEMBER isCashLeague NOTIFY changed)
    Q_PROPERTY(bool leagueFinished MEMBER leagueFinished NOTIFY changed)
    Q_PROPERTY(bool canStart MEMBER m_canStart NOTIFY changed)
    Q_PROPERTY(bool filled MEMBER m_filled NOTIFY changed)
    Q_PROPERTY(bool isInRequest MEMBER isInRequest NOTIFY changed)

public:
    static constexpr int RewardPlaces = 3;

    LeagueLeaderboardItemsPanel();

    void RefreshLeagueLB(const Record<nimbo::LeagueInfo>& league, LeaderboardPanel* panel, bool finished, int GameID);
    void OnGetLeaderboard(const nimbo::GetLeagueLeaderboardRes& res);
    void CreateLeaderboard(const nimbo::GetLeagueLeaderboardRes& res);
    // Back to the lobby, which starts a game of the league. Nothing below the league's level.
    Q_INVOKABLE void StartLeague() const;

    LeaderboardModel* Board() const { return m_board; }
    bool RewardsShown() const { return m_rewardsShown; }
    const QStringList& RewardTexts() const { return leagueRewardsText; }
    const QStringList& PrizeImages() const { return m_prizeImages; }
    bool CanStart() const { return m_canStart; }

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    QString StorageKey() const;
    void SetRewardPlaces();
    void ForgetStoredBoard() const;

    // Each row shows its reward, which a podium has no room for.
    LeaderboardModel* const m_board = new LeaderboardModel(this);
    LeaderboardPanel* leaderboardpanel = nullptr;
    Record<nimbo::LeagueInfo> league;
    int gameID = 0;
    bool leagueFinished = false;
    bool isCashLeague = false;
    bool m_rewardsShown = false;
    bool m_canStart = false;
    bool m_filled = false;
    bool isInRequest = false;
    QStringList leagueRewardsText;
    QStringList m_prizeImages;
};
