import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The people tab: friends and groups, each a sub-tab of its own.
Page {
    id: view

    required property UI_FriendsPanel controller

    bottomInset: Theme.footerHeight

    Tabs {
        Tab {
            objectName: "friendsTabBtn"
            textKey: "People_Friends"
            selected: !view.controller.groupsShown
            redDot: friendsDot.shown
            onClicked: view.controller.FriendsTabBtnClicked()

            RedDotState { id: friendsDot; kind: RedDotType.FriendsAndGroups_Friends }
        }
        Tab {
            objectName: "groupsTabBtn"
            textKey: "People_Groups"
            selected: view.controller.groupsShown
            redDot: groupsDot.shown
            onClicked: view.controller.GroupsTabBtnClicked()

            RedDotState { id: groupsDot; kind: RedDotType.FriendsAndGroups_Groups }
        }
    }
    ViewHost {
        objectName: "friendsTab"
        content: view.controller.friendsTab
        visible: !view.controller.groupsShown
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    ViewHost {
        objectName: "groupsTab"
        content: view.controller.groupsTab
        visible: view.controller.groupsShown
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
