#pragma once

#include "messages/hub/Players.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>

// One friend that may be ticked into a group: the create form's list, and the admin's list of friends to add. Ticking
// appends the friend to the open group's friends to add, unticking takes them out again, so that list keeps the order
// of ticking.
class FriendInCreateGoup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the group forms")
    Q_PROPERTY(int userId READ UserId CONSTANT)
    Q_PROPERTY(QString friendName MEMBER nickName CONSTANT)
    Q_PROPERTY(int avatarId READ AvatarId CONSTANT)
    Q_PROPERTY(QString photoUrl READ PhotoUrl CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected NOTIFY selectedChanged)

public:
    FriendInCreateGoup(const nimbo::ShortUserInfo& info, QObject* parent);

    nimbo::ShortUserInfo friendInfo;
    QString nickName;
    bool isSelected = false;

    Q_INVOKABLE void SelectClicked();
    // Opens the friend's profile.
    Q_INVOKABLE void AvatarClicked() const;

signals:
    void selectedChanged();

private:
    int UserId() const { return friendInfo.ID; }
    int AvatarId() const { return friendInfo.Avatar; }
    QString PhotoUrl() const;

    std::function<void()> m_avatarButton;
};
