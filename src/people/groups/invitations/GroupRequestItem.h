#pragma once

#include "messages/hub/Groups.h"

#include <QObject>
#include <QQmlEngine>

#include <optional>

// One invitation of the invitation list: the group, with accept and reject. Either answer refreshes the groups when
// its reply comes, even after the list has closed, and takes the row out at once.
class GroupRequestItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the invitation list")
    Q_PROPERTY(int groupId MEMBER id CONSTANT)
    Q_PROPERTY(QString groupName MEMBER groupName CONSTANT)
    Q_PROPERTY(int groupIconId MEMBER groupIcon CONSTANT)
    // The invitation came by a push, which names no icon.
    Q_PROPERTY(bool fromPush MEMBER fromPush CONSTANT)

public:
    // Without an icon, the invitation is one that a push has made.
    GroupRequestItem(int groupId, const QString& name, std::optional<int> icon, QObject* parent);

    const int id;
    const QString groupName;
    const int groupIcon;
    const bool fromPush;

    Q_INVOKABLE void AcceptClicked();
    Q_INVOKABLE void RejectClicked();

    void OnAcceptGroupMembership(const nimbo::AcceptGroupMembershipRes& res);
    void OnRejectGroupMembership(const nimbo::RejectGroupMembershipRes& res);

signals:
    // Asks the list to let go of the row.
    void answered();
};
