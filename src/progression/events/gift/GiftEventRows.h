#pragma once

#include "lobby/leaderboard/RewardColumn.h"
#include "messages/hub/Friends.h"
#include "messages/hub/GiftEvent.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class UI_GiftEventMainPanel;

// What both rows of the gift event's window take from the session's first gift event: its colour for the row's
// texts, white when it names no colour, and its pictures.
struct GiftEventArt {
    static Record<nimbo::GiftEventInfo> Event();
    static QColor TextColor();
    static QString Holder(int index);
};

// An accepted friend in the window's friends tab, with the button that sends the friend one gift. A friend takes at
// most the day's limit; the row counts its own gifts until the next load brings the server's counts.
class FriendsListItemForEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the gift event's window")
    Q_PROPERTY(QString friendName READ FriendName CONSTANT)
    Q_PROPERTY(QString headlineText READ HeadlineText CONSTANT)
    Q_PROPERTY(bool hasHeadline READ HasHeadline CONSTANT)
    Q_PROPERTY(int avatarId READ AvatarId CONSTANT)
    Q_PROPERTY(QString photoUrl READ PhotoUrl CONSTANT)
    Q_PROPERTY(bool isVip READ IsVip CONSTANT)
    Q_PROPERTY(int levelText READ Level CONSTANT)
    Q_PROPERTY(QString limitText READ LimitText NOTIFY changed)
    Q_PROPERTY(bool deactive READ Deactive NOTIFY changed)
    Q_PROPERTY(QString holderImage READ HolderImage CONSTANT)
    Q_PROPERTY(QString giftIcon READ GiftIcon CONSTANT)
    Q_PROPERTY(QString giftBtnImage READ GiftBtnImage CONSTANT)
    Q_PROPERTY(QColor textColor READ TextColor CONSTANT)

public:
    explicit FriendsListItemForEvent(QObject* parent);

    void SetItem(const nimbo::Friend& friendEntry, int index, UI_GiftEventMainPanel* giftEventMainPanel,
                 int maxGiftToFriendPerDay, bool finished);
    void ReachLimit();
    // A tap on the gift button.
    Q_INVOKABLE void GiftClicked();

    QString FriendName() const { return Friend.UserInfo->Nickname; }
    QString HeadlineText() const;
    bool HasHeadline() const { return Friend.UserInfo->HeadlineAchievementID != 0; }
    int AvatarId() const { return Friend.UserInfo->Avatar; }
    QString PhotoUrl() const;
    bool IsVip() const { return Friend.UserInfo->IsVip; }
    int Level() const { return Friend.UserInfo->UserCurrentXpLevel; }
    QString LimitText() const;
    bool Deactive() const { return m_state != State::Open; }
    QString HolderImage() const { return m_holderImage; }
    QString GiftIcon() const;
    QString GiftBtnImage() const;
    QColor TextColor() const { return m_textColor; }
    int SentGiftPerDay() const { return Friend.SentGiftPerDay; }

signals:
    void changed();

private:
    enum class State { Open, DailyLimit, TimeUp };

    void onSendGiftToFriend(const nimbo::SendGiftToFriendRes& res);

    nimbo::Friend Friend;
    UI_GiftEventMainPanel* uI_GiftEventMainPanel = nullptr;
    int maxGiftToFriendPerDay = 0;
    State m_state = State::Open;
    bool m_sending = false;
    QString m_holderImage;
    QColor m_textColor;
};

// A place on the gift event's board: rank, name, headline, gifts sent and the reward of the rank; once the event has
// ended, the player's own row claims that reward once.
class LeaderboardItemForEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the gift event's window")
    Q_PROPERTY(int rank READ Rank CONSTANT)
    Q_PROPERTY(QString playerName READ PlayerName CONSTANT)
    Q_PROPERTY(QString headline READ Headline CONSTANT)
    Q_PROPERTY(bool hasHeadline READ HasHeadline CONSTANT)
    Q_PROPERTY(QString score READ ScoreText CONSTANT)
    Q_PROPERTY(int avatarId READ AvatarId CONSTANT)
    Q_PROPERTY(QString photoUrl READ PhotoUrl CONSTANT)
    Q_PROPERTY(bool isOwn READ IsOwn CONSTANT)
    Q_PROPERTY(QColor tint READ Tint CONSTANT)
    Q_PROPERTY(QString holderImage READ HolderImage CONSTANT)
    Q_PROPERTY(QString giftIcon READ GiftIcon CONSTANT)
    Q_PROPERTY(QColor textColor READ TextColor CONSTANT)
    Q_PROPERTY(bool rewardShown READ RewardShown NOTIFY changed)
    Q_PROPERTY(QString leagueRewardText READ LeagueRewardText NOTIFY changed)
    Q_PROPERTY(bool canClaim READ CanClaim NOTIFY changed)

public:
    explicit LeaderboardItemForEvent(QObject* parent);

    // The window hands the same entry as the first and the last argument, and the entry's place in the list.
    void Set(const nimbo::LeaderboardPlayerInfo& leaderboardPlayerInfo, int index, bool finished,
             const nimbo::GiftEventLeaderboardPlayerInfo& leagueLeaderboardPlayerInfo);
    Q_INVOKABLE void OpenProfile() const;
    Q_INVOKABLE void ClaimClicked();

    int Rank() const { return m_player.Rank; }
    QString PlayerName() const;
    QString Headline() const;
    bool HasHeadline() const { return m_player.HeadlineAchievementID != 0; }
    QString ScoreText() const;
    int AvatarId() const { return m_player.Avatar; }
    QString PhotoUrl() const;
    bool IsOwn() const;
    // Over the row's picture: a light grey at the even places from the fourth on, and nothing elsewhere.
    QColor Tint() const;
    QString HolderImage() const { return m_holderImage; }
    QString GiftIcon() const;
    QColor TextColor() const { return m_textColor; }
    bool RewardShown() const { return m_reward.Shown(); }
    QString LeagueRewardText() const;
    bool CanClaim() const { return m_canClaim; }

signals:
    void changed();
    // The effect of a claim that has been paid.
    void vfxClaimReward();

private:
    void OnClaimGiftLeadeboard(const nimbo::ClaimGiftLeadeboardRes& res);

    nimbo::LeaderboardPlayerInfo m_player;
    int m_index = 0;
    RewardColumn m_reward;
    bool m_canClaim = false;
    QString m_holderImage;
    QColor m_textColor;
};
