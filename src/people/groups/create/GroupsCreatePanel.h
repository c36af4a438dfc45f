#pragma once

#include "shell/windows/UI_WindowBase.h"

class FriendInCreateGoup;

// The two forms of a private group: the create form, with a name, an icon and the friends to invite, and the admin's
// edit form, with the name and the icon. The groups tab fills them and answers their buttons; a form shows what it is
// given.
class GroupForm : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QString groupName MEMBER groupName NOTIFY groupNameChanged)
    Q_PROPERTY(QList<int> icons MEMBER icons NOTIFY iconsChanged)
    Q_PROPERTY(int previewIcon MEMBER previewIcon NOTIFY previewIconChanged)

public:
    using UI_WindowBase::UI_WindowBase;

    // What the name field holds.
    QString groupName;
    // The preset icons in the order of the configuration.
    QList<int> icons;
    // The icon that the preview shows; 0 shows none.
    int previewIcon = 0;

    void SetName(const QString& name);
    void SetIcons(QList<int> ids);
    void ShowIcon(int id);

    Q_INVOKABLE virtual void IconClicked(int id) = 0;

signals:
    void groupNameChanged();
    void iconsChanged();
    void previewIconChanged();
};

// Window 29: a new group.
class GroupsCreatePanel : public GroupForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QVariantList friends READ Friends NOTIFY friendsChanged)
    Q_PROPERTY(bool noFriends MEMBER noFriends NOTIFY friendsChanged)

public:
    GroupsCreatePanel();

    bool noFriends = false;

    void OnBackClicked() override;
    void IconClicked(int id) override;
    Q_INVOKABLE void CreateClicked();

    // The friends that may be ticked, in place of those shown; an empty list keeps the no-friends note hidden when
    // `hasFriendships` says there were friendships, none of them accepted.
    void SetFriends(QList<FriendInCreateGoup*> rows, bool hasFriendships);
    const QList<FriendInCreateGoup*>& FriendRows() const { return m_friends; }

signals:
    void friendsChanged();

private:
    QVariantList Friends() const;

    QList<FriendInCreateGoup*> m_friends;
};

// Window 32: the open group's name and icon, for its admin.
class GroupsEditPanel : public GroupForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")

public:
    GroupsEditPanel();

    void OnBackClicked() override;
    void IconClicked(int id) override;
    Q_INVOKABLE void SaveClicked();
};
