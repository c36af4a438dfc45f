pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// Friends to add to the open group, or its members to remove, each ticked or not.
Page {
    id: view

    required property Window_GroupsAddRemove controller

    // By key, so that the title follows a change of language as the button does.
    titleKey: view.controller.adding ? "Group_Add_Member" : "Group_Remove_Member"
    backName: "backFromAddRemovePanelBtn"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ScrollColumn {
        objectName: "addRemoveItemsParent"
        visible: !view.controller.noEntries
        Layout.fillHeight: true

        Repeater {
            model: view.controller.rows

            GroupMemberRow { objectName: "groupMemberItem" }
        }
    }
    EmptyState {
        objectName: "noFriendsToAddInAddRemovePanel"
        art: "empty"
        textKey: "Group_No_Members_To_Add"
        visible: view.controller.noEntries
        Layout.fillHeight: true
    }
    PrimaryButton {
        objectName: view.controller.adding ? "addMembersBtn" : "removeMembersBtn"
        textKey: view.controller.adding ? "Group_Add_Member" : "Group_Remove_Member"
        Layout.fillWidth: true
        onClicked: view.controller.ActionClicked()
    }
}
