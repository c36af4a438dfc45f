pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// What the viewer can do about the friendship with the player of a profile. Each state shows its own part, and only
// the parts that it shows are made.
ColumnLayout {
    id: controls

    required property OthersProfilePanel controller

    spacing: Theme.gap

    OnDemand {
        wanted: controls.controller.friendReqBtnShown
        kept: true

        PrimaryButton {
            objectName: "friendReqBtn"
            textKey: "OthersProfile_AddFriend"
            glyph: "person_add"
            onClicked: controls.controller.FriendReqClicked()
        }
    }
    OnDemand {
        wanted: controls.controller.friendReqPendingShown
        kept: true

        ListRow {
            objectName: "friendReqPending"
            glyph: "schedule_send"
            textKey: "OthersProfile_RequestSent"
            subtitleKey: "OthersProfile_RequestSentHint"
            tappable: false
        }
    }
    OnDemand {
        wanted: controls.controller.friendReqPendingForMeShown
        kept: true

        ListRow {
            objectName: "friendReqPendingForMe"
            glyph: "mark_email_unread"
            tint: Theme.success
            textKey: "OthersProfile_RequestForMe"
            subtitleKey: "OthersProfile_RequestForMeHint"
            tappable: false
        }
    }
    RowLayout {
        spacing: Theme.gap

        OnDemand {
            wanted: controls.controller.removeFriendShown
            kept: true

            QuietButton {
                objectName: "removeFriendBtn"
                textKey: "Chat_RemoveFriend"
                glyph: "person_remove"
                onClicked: controls.controller.RemoveFriendClicked()
            }
        }
        OnDemand {
            wanted: controls.controller.blockFriendBtnShown
            kept: true

            Toggle {
                objectName: "blockFriendBtn"
                text: controls.controller.blockBtnText
                checkable: false
                checked: controls.controller.isBlocked
                onClicked: controls.controller.BlockFriendClicked()
            }
        }
    }
}
