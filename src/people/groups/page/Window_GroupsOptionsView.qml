import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The options of a private group: the admin's four, or leaving for any other member.
PopupCard {
    id: view

    required property Window_GroupsOptions controller

    objectName: "optionspanel"
    titleKey: "Group_Options"
    closeName: "closeOptionsBtn"
    onCloseClicked: view.controller.Back()
    onDimClicked: view.controller.Back()

    ColumnLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        QuietButton { objectName: "openEditGroupBtn"; textKey: "Group_Edit"; visible: view.controller.isAdmin; Layout.fillWidth: true; onClicked: view.controller.EditClicked() }
        QuietButton { objectName: "addMemberBtn"; textKey: "Group_Add_Member"; visible: view.controller.isAdmin; Layout.fillWidth: true; onClicked: view.controller.AddClicked() }
        QuietButton { objectName: "removeMemberBtn"; textKey: "Group_Remove_Member"; visible: view.controller.isAdmin; Layout.fillWidth: true; onClicked: view.controller.RemoveClicked() }
        DangerButton { objectName: "removeGroupBtn"; textKey: "Group_Remove"; visible: view.controller.isAdmin; Layout.fillWidth: true; onClicked: view.controller.LeaveClicked() }
        DangerButton { objectName: "leaveGroupBtn"; textKey: "Group_Leave"; visible: !view.controller.isAdmin; Layout.fillWidth: true; onClicked: view.controller.LeaveClicked() }
    }
}
