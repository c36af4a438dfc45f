#pragma once

#include "engine/SceneObject.h"
#include "games/zelkor/ZelkorRules.h"
#include "messages/hub/Players.h"
#include "shell/header/flyins/VfxTarget.h"

class GamesCommonBridge;

// One player's corner: who it is, and the total as a number and as a bar of stars.
class ZelkorAvatarHolder : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz's screen")
    Q_PROPERTY(bool isSeated READ IsSeated NOTIFY playerChanged)
    Q_PROPERTY(QString playerName READ PlayerName NOTIFY playerChanged)
    Q_PROPERTY(QString avatar READ Avatar NOTIFY playerChanged)
    Q_PROPERTY(bool isVip READ IsVip NOTIFY playerChanged)
    Q_PROPERTY(bool isOwner MEMBER m_isOwner NOTIFY playerChanged)
    Q_PROPERTY(int level READ Level NOTIFY playerChanged)
    Q_PROPERTY(QString headline READ Headline NOTIFY playerChanged)
    Q_PROPERTY(bool hasHeadline READ HasHeadline NOTIFY playerChanged)
    Q_PROPERTY(int playerScore MEMBER playerScore NOTIFY scoreChanged)
    Q_PROPERTY(int starCount MEMBER StarCount CONSTANT)
    Q_PROPERTY(int starsShown MEMBER m_starsShown NOTIFY starsChanged)
    Q_PROPERTY(QList<double> starsFiller MEMBER starsFiller NOTIFY starsChanged)
    Q_PROPERTY(VfxTarget* scoreTarget MEMBER scoreTarget CONSTANT)

public:
    static constexpr int StarCount = 8;

    explicit ZelkorAvatarHolder(GamesCommonBridge& bridge);

    void SetNameAndAvatar(const nimbo::ShortUserInfo& user);
    // From now on the avatar opens the player's profile.
    void SetPlayerInfo(const nimbo::ShortUserInfo& user);
    void ShowOwnerBadge();
    // A total beyond either end of the bar shows it empty or full.
    void SetPlayerScore(int score, bool animateScoreNumber, std::optional<AnswerRange> starEffect);

    Q_INVOKABLE void AvatarClicked();

    bool IsSeated() const { return bool(m_user); }
    QString PlayerName() const { return m_user->Nickname; }
    QString Avatar() const;
    bool IsVip() const { return m_user->IsVip; }
    int Level() const { return m_user->UserCurrentXpLevel; }
    QString Headline() const;
    bool HasHeadline() const { return m_user->HeadlineAchievementID != 0; }

    VfxTarget* const scoreTarget = new VfxTarget(this);

signals:
    void playerChanged();
    void scoreChanged();
    void starsChanged();
    // `range` is an AnswerRange: the quicker the answer, the larger the burst.
    void starBurst(int star, int range);

private:
    void ShowNumber(int score, bool animate);
    void ShowStars(int score);

    GamesCommonBridge& m_bridge;
    Record<nimbo::ShortUserInfo> m_user;
    std::optional<int> userId;
    bool m_isOwner = false;
    int playerScore = 0;
    int m_starsShown = 1;
    QList<double> starsFiller = QList<double>(StarCount, 0.0);
    JobHandle m_counting;
    JobHandle m_filling;
};
