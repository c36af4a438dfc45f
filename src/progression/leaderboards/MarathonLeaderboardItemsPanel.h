#pragma once

#include "engine/SceneObject.h"
#include "lobby/leaderboard/LeaderboardModel.h"
#include "messages/hub/Leagues.h"

class LeaderboardPanel;

// A marathon's board in the leaderboard window: its rows with the reward of each rank and, once the marathon is over,
// the claim; while nobody has played, the coins that each place would win. It empties itself when hidden.
class MarathonLeaderboardItemsPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the leaderboard window")
    Q_PROPERTY(LeaderboardModel* board MEMBER leaderboardItemsParent CONSTANT)
    Q_PROPERTY(bool rewardsShown MEMBER m_rewardsShown NOTIFY changed)
    Q_PROPERTY(QStringList rewardsText MEMBER rewardsText NOTIFY changed)
    Q_PROPERTY(bool filled MEMBER m_filled NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)

public:
    // The places whose coins the empty board lists.
    static constexpr int RewardPlaces = 5;

    MarathonLeaderboardItemsPanel();

    void RefreshLB(const Record<nimbo::MarathonInfo>& marathon, LeaderboardPanel* panel, bool finished);
    void OnGetLeaderboard(const nimbo::GetMarathonLeaderboardRes& res);
    void CreateLeaderboard(const nimbo::GetMarathonLeaderboardRes& res);

    // Drops the kept board of the marathon, so that its next showing asks the hub.
    static void ForgetBoard(int marathonId);

    LeaderboardModel* Board() const { return leaderboardItemsParent; }
    bool RewardsShown() const { return m_rewardsShown; }
    const QStringList& RewardsText() const { return rewardsText; }

signals:
    void changed();

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    QString Key() const;
    void WriteRewards();

    // Each row shows its reward, which a podium has no room for.
    LeaderboardModel* const leaderboardItemsParent = new LeaderboardModel(this);
    LeaderboardPanel* leaderboardpanel = nullptr;
    QStringList rewardsText;
    bool m_rewardsShown = false;
    bool m_filled = false;
    // While the board is asked for; a lost or refused reply leaves it empty.
    bool m_loading = false;
    bool marathonFinished = false;
    Record<nimbo::MarathonInfo> marathon;
};
