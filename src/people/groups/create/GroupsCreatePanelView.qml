pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// A new private group: its name, its icon and the friends to invite.
Page {
    id: view

    required property GroupsCreatePanel controller

    titleKey: "New_Group"
    backName: "backFromCreateGroupBtn"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ScrollColumn {
        Layout.fillHeight: true

        TextField {
            objectName: "groupNameInput"
            placeholderKey: "Group_Name_Placeholder"
            glyph: "group"
            maximumLength: 32
            text: view.controller.groupName
            onTextEdited: view.controller.groupName = text
        }
        GroupIconList { form: view.controller }
        Label { textKey: "Group_Invite_Friends" }
        EmptyState {
            objectName: "noFriendsToAddPanel"
            art: "empty"
            textKey: "No_Friends_To_Invite"
            visible: view.controller.noFriends
        }
        Repeater {
            model: view.controller.friends

            GroupMemberRow {
                objectName: "friendInCreateGroup"
                avatarName: "avatarBtn"
            }
        }
    }
    PrimaryButton {
        objectName: "createGroupBtn"
        glyph: "group_add"
        textKey: "Create_Group"
        Layout.fillWidth: true
        onClicked: view.controller.CreateClicked()
    }
}
