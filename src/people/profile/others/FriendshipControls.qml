import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// What the viewer can do about the friendship with the player of a profile. Each state shows its own part.
ColumnLayout {
    id: controls

    required property OthersProfilePanel controller

    spacing: Theme.gap

    PrimaryButton {
        objectName: "friendReqBtn"
        textKey: "OthersProfile_AddFriend"
        glyph: "person_add"
        visible: controls.controller.friendReqBtnShown
        onClicked: controls.controller.FriendReqClicked()
    }
    ListRow {
        objectName: "friendReqPending"
        glyph: "schedule_send"
        textKey: "OthersProfile_RequestSent"
        subtitleKey: "OthersProfile_RequestSentHint"
        tappable: false
        visible: controls.controller.friendReqPendingShown
    }
    ListRow {
        objectName: "friendReqPendingForMe"
        glyph: "mark_email_unread"
        tint: Theme.success
        textKey: "OthersProfile_RequestForMe"
        subtitleKey: "OthersProfile_RequestForMeHint"
        tappable: false
        visible: controls.controller.friendReqPendingForMeShown
    }
    RowLayout {
        spacing: Theme.gap

        QuietButton {
            objectName: "removeFriendBtn"
            textKey: "Chat_RemoveFriend"
            glyph: "person_remove"
            visible: controls.controller.removeFriendShown
            onClicked: controls.controller.RemoveFriendClicked()
        }
        Toggle {
            objectName: "blockFriendBtn"
            text: controls.controller.blockBtnText
            checkable: false
            checked: controls.controller.isBlocked
            visible: controls.controller.blockFriendBtnShown
            onClicked: controls.controller.BlockFriendClicked()
        }
    }
}
