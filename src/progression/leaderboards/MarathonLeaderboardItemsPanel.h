#pragma once

#include "lobby/leaderboard/LeaderboardModel.h"
#include "messages/hub/Leagues.h"
#include "ui/stage/ViewObject.h"

// A marathon's board inside the leaderboard window: its rows with the reward of each rank and, once the marathon is
// over, the claim; while nobody has played, the coins that each rank would win. The window shows the player's own
// rank and score from here.
class MarathonLeaderboardItemsPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the leaderboard window")
    Q_PROPERTY(LeaderboardModel* board MEMBER leaderboardItemsParent CONSTANT)
    Q_PROPERTY(bool rewardsShown MEMBER m_rewardsShown NOTIFY changed)
    Q_PROPERTY(QStringList rewardsText MEMBER rewardsText NOTIFY changed)
    Q_PROPERTY(QString yourRankNumber MEMBER yourRankNumber NOTIFY changed)
    Q_PROPERTY(QString yourScoreNumber MEMBER yourScoreNumber NOTIFY changed)
    Q_PROPERTY(bool marathonFinished MEMBER marathonFinished NOTIFY changed)

public:
    // The places whose coins the empty board lists.
    static constexpr int RewardPlaces = 5;

    MarathonLeaderboardItemsPanel();

    void RefreshLB(const Record<nimbo::MarathonInfo>& marathon, bool finished);
    void OnGetLeaderboard(const nimbo::GetMarathonLeaderboardRes& res);
    void CreateLeaderboard(const nimbo::GetMarathonLeaderboardRes& res);

    // Drops the kept board of the marathon, so that its next showing asks the hub.
    static void ForgetBoard(int marathonId);

    bool RewardsShown() const { return m_rewardsShown; }
    const QStringList& RewardsText() const { return rewardsText; }
    QString YourRank() const { return yourRankNumber; }
    QString YourScore() const { return yourScoreNumber; }

signals:
    void changed();

protected:
    void OnDeactivated() override;

private:
    QString Key() const;

    LeaderboardModel* const leaderboardItemsParent;
    QStringList rewardsText;
    QString yourRankNumber;
    QString yourScoreNumber;
    bool m_rewardsShown = false;
    bool marathonFinished = false;
    Record<nimbo::MarathonInfo> marathon;
};
