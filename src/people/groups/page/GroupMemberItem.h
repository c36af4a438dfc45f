#pragma once

#include "messages/hub/Players.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>

// One player to tick in a group's lists: a member of the open group that the admin may remove. Ticking appends the
// member's id to the group's members to remove and unticking takes it out again, so that list keeps the order of
// ticking. A friend to invite is the same row with another list behind it (FriendInCreateGoup).
class GroupMemberItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the group forms")
    Q_PROPERTY(int userId MEMBER id CONSTANT)
    Q_PROPERTY(QString nickName MEMBER nickName CONSTANT)
    Q_PROPERTY(int avatarId READ AvatarId CONSTANT)
    Q_PROPERTY(QString photoUrl READ PhotoUrl CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected NOTIFY selectedChanged)

public:
    GroupMemberItem(const nimbo::ShortUserInfo& user, QObject* parent);

    const nimbo::ShortUserInfo friendInfo;
    const int id;
    const QString nickName;
    bool isSelected = false;

    Q_INVOKABLE void SelectClicked();
    // Opens the player's profile.
    Q_INVOKABLE void AvatarClicked() const;

signals:
    void selectedChanged();

protected:
    // Keeps the owner's list of ticked players in step with this row.
    virtual void Ticked(bool ticked);

private:
    int AvatarId() const { return friendInfo.Avatar; }
    QString PhotoUrl() const;

    std::function<void()> m_avatarButton;
};
