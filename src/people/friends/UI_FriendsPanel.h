#pragma once

#include "shell/windows/UI_WindowBase.h"

class FriendsUiManager;
class GroupsManager;

// The people window, the footer's middle tab: the friends sub-tab and the groups sub-tab. Opened with {1}, or while a
// tutorial runs, it shows the groups; otherwise the friends.
class UI_FriendsPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("people/friends/FriendsUiManager.h")
    Q_MOC_INCLUDE("people/groups/GroupsManager.h")
    Q_PROPERTY(FriendsUiManager* friendsTab MEMBER friendsTab CONSTANT)
    Q_PROPERTY(GroupsManager* groupsTab MEMBER groupsTab CONSTANT)
    Q_PROPERTY(bool groupsShown READ GroupsShown NOTIFY tabChanged)

public:
    UI_FriendsPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;
    void OnDeactivated() override;

    Q_INVOKABLE void FriendsTabBtnClicked();
    Q_INVOKABLE void GroupsTabBtnClicked();

    bool GroupsShown() const { return m_groupsShown; }

    FriendsUiManager* const friendsTab;
    GroupsManager* const groupsTab;

signals:
    void tabChanged();

private:
    void ShowTab(bool groups);

    bool m_groupsShown = false;
};
