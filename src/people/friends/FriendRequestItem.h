#pragma once

#include "messages/hub/Friends.h"
#include "messages/hub/Players.h"

#include <QObject>
#include <QQmlEngine>

// One request of the requests window: who asks, with accept and reject, which go through the friends model.
class FriendRequestItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the requests window")
    Q_PROPERTY(int userId READ UserId CONSTANT)
    Q_PROPERTY(QString friendName READ FriendName CONSTANT)
    Q_PROPERTY(int avatarId READ AvatarId CONSTANT)
    Q_PROPERTY(QString photoUrl READ PhotoUrl CONSTANT)
    Q_PROPERTY(int level READ Level CONSTANT)
    Q_PROPERTY(bool vip READ Vip CONSTANT)

public:
    using QObject::QObject;

    void SetItem(const nimbo::Friend& entry);
    // One row for each request that names its player, in the given order.
    static QList<FriendRequestItem*> Rows(const Records<nimbo::Friend>& requests, QObject* parent);

    Q_INVOKABLE void AcceptClicked() const;
    Q_INVOKABLE void RejectClicked() const;
    // Opens the profile of the player who asks.
    Q_INVOKABLE void AvatarClicked() const;

private:
    int UserId() const { return m_friend.UserInfo->ID; }
    QString FriendName() const { return m_friend.UserInfo->Nickname; }
    int AvatarId() const { return m_friend.UserInfo->Avatar; }
    QString PhotoUrl() const;
    int Level() const { return m_friend.UserInfo->UserCurrentXpLevel; }
    bool Vip() const { return m_friend.UserInfo->IsVip; }

    nimbo::Friend m_friend;
    std::function<void()> m_avatarButton;
};
