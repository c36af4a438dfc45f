/*
 * Holds one player's record, or none, and offers it to the view as properties. Everything that
 * changes the seat goes through SetInfo, whose one signal refreshes all the properties together.
 */
#pragma once

#include "messages/hub/Players.h"
#include "transport/hub/HubTypes.h"

#include <QQmlEngine>

// A seat of the matchmaking pop-up, empty or with one player in it.
class PlayerInfoHolderInMatchmaking : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the matchmaking pop-up")
    Q_PROPERTY(bool infoIsSet READ InfoIsSet NOTIFY changed)
    Q_PROPERTY(QString userName READ UserName NOTIFY changed)
    Q_PROPERTY(QString headline READ Headline NOTIFY changed)
    Q_PROPERTY(int avatarId READ AvatarId NOTIFY changed)
    Q_PROPERTY(QString photoUrl READ PhotoUrl NOTIFY changed)

public:
    explicit PlayerInfoHolderInMatchmaking(QObject* parent);

    void SetInfo(const Record<nimbo::ShortUserInfo>& newPlayer);
    // Frees the seat; the view learns of it as of any other change.
    void PlayIdleAnimation() { SetInfo(nullptr); }

    Record<nimbo::ShortUserInfo> GetUserInfo() const { return userInfo; }
    // The pop-up finds free seats and counts the players by this.
    bool InfoIsSet() const { return bool(userInfo); }
    // An empty seat holds nobody, whatever the ID.
    bool Holds(int playerId) const { return userInfo && userInfo->ID == playerId; }

    QString UserName() const { return userInfo->Nickname; }
    QString Headline() const;
    int AvatarId() const { return userInfo->Avatar; }
    QString PhotoUrl() const { return userInfo->ProfilePhotoUrl; }

signals:
    void changed();

private:
    Record<nimbo::ShortUserInfo> userInfo;
};
