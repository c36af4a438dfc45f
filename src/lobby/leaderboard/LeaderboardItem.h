#pragma once

#include "lobby/leaderboard/RewardColumn.h"
#include "messages/hub/Leagues.h"
#include "transport/hub/HubTypes.h"

#include <QQmlEngine>

// One player's row on any board, which LeaderboardRow or LeaderboardPodium shows. On a league's or a marathon's board
// it also has the reward of its rank, and claims that once the event is over.
class LeaderboardItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a LeaderboardModel")
    Q_PROPERTY(int rank READ Rank NOTIFY changed)
    Q_PROPERTY(int score READ Score NOTIFY changed)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY changed)
    Q_PROPERTY(QString headline READ Headline NOTIFY changed)
    Q_PROPERTY(bool hasHeadline READ HasHeadline NOTIFY changed)
    Q_PROPERTY(int avatarId READ AvatarId NOTIFY changed)
    Q_PROPERTY(QString photoUrl READ PhotoUrl NOTIFY changed)
    Q_PROPERTY(bool isOwn READ IsOwn NOTIFY changed)
    Q_PROPERTY(bool isTinted READ IsTinted CONSTANT)
    Q_PROPERTY(QString rewardText READ RewardText NOTIFY changed)
    Q_PROPERTY(QString prizeImage MEMBER m_prizeImage NOTIFY changed)
    Q_PROPERTY(bool canClaim MEMBER m_canClaim NOTIFY changed)

public:
    // The position is the row's on its board, from 0.
    LeaderboardItem(int position, QObject* parent);

    void Set(const nimbo::LeaderboardPlayerInfo& player);
    void Set(const nimbo::LeagueLeaderboardPlayerInfo& player, bool finished);
    void Set(const nimbo::MarathonLeaderboardPlayerInfo& player, bool finished);
    // After Set. The picture of the rank's prize takes the place of its coins and of the claim.
    void SetForCashLeague(const nimbo::LeagueLeaderboardPlayerInfo& player);

    static Record<nimbo::LeagueInfo> FindLeagueById(int id);
    static Record<nimbo::MarathonInfo> FindMarathonById(int id);

    Q_INVOKABLE void OpenProfile() const;
    Q_INVOKABLE void ClaimReward();

    int Rank() const { return m_player.Rank; }
    int Score() const { return m_player.Score; }
    QString PlayerName() const;
    QString Headline() const;
    bool HasHeadline() const { return m_player.HeadlineAchievementID != 0; }
    int AvatarId() const { return m_player.Avatar; }
    QString PhotoUrl() const { return m_player.ProfilePhotoUrl; }
    bool IsOwn() const;
    bool IsTinted() const;
    QString RewardText() const;

signals:
    void changed();
    void rewardClaimed();

private:
    struct Competition {
        int id;
        bool isMarathon;
    };
    void SetReward(Competition competition, const Records<nimbo::RewardInfo>& rewards, bool finished, bool canClaim);
    static void CreditReward(Competition competition, const Record<nimbo::RewardInfo>& reward);

    int m_position;
    nimbo::LeaderboardPlayerInfo m_player;
    std::optional<Competition> m_competition;
    RewardColumn m_reward;
    QString m_prizeImage;
    bool m_canClaim = false;
};
