pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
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

            ListRow {
                id: row

                required property FriendInCreateGoup modelData

                objectName: "friendInCreateGroup"
                text: modelData.friendName
                onClicked: row.modelData.SelectClicked()

                leading: TapArea {
                    objectName: "avatarBtn"
                    Accessible.name: row.modelData.friendName
                    onClicked: row.modelData.AvatarClicked()

                    contentItem: PlayerAvatar {
                        avatarId: row.modelData.avatarId
                        photoUrl: row.modelData.photoUrl
                    }
                }

                CheckBox {
                    objectName: "selectBtn"
                    checkable: false
                    checked: row.modelData.isSelected
                    onClicked: row.modelData.SelectClicked()
                }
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
