pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The groups sub-tab: a new group, the invitations with their count, the invite code, and the public groups above
// the player's own.
ColumnLayout {
    id: view

    required property GroupsManager controller

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        PrimaryButton {
            objectName: "openCreateGroupPanelBtn"
            glyph: "group_add"
            textKey: "New_Group"
            compact: true
            Layout.fillWidth: true
            onClicked: view.controller.OpenCreateGroupPanel()
        }
        QuietButton {
            objectName: "showReqsustBtn"
            glyph: "mail"
            textKey: "Group_Invitations"
            compact: true
            Layout.fillWidth: true
            onClicked: view.controller.ShowRequestBtnClicked()

            Badge {
                objectName: "requestCount"
                anchors { top: parent.top; right: parent.right; margins: -Theme.tinyGap }
                count: view.controller.requestCount
                visible: view.controller.requestCount > 0
                enabled: view.controller.requestCount > 0
            }
        }
        QuietButton {
            objectName: "inviteFriendButton"
            glyph: "share"
            textKey: "Invite_Friend"
            compact: true
            Layout.fillWidth: true
            onClicked: view.controller.InviteFriendClicked()
        }
    }
    CaptionLabel {
        objectName: "inviteText"
        text: view.controller.inviteText
        centered: true
    }
    ItemList {
        objectName: "groupItemsParent"
        model: view.controller.rows
        loading: view.controller.loading
        emptyKey: "Groups_Empty"
        emptyArt: "empty"
        // Only the rows in sight are made, with none ready beyond them: the rest come as they scroll in.
        cacheBuffer: 0

        delegate: GroupRow {
            onClicked: view.controller.GroupClicked(index)
        }
    }
}
