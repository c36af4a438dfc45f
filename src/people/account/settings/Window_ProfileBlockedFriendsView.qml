pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The players whom the player has blocked, each with its unblock. The list is asked for on every opening.
Page {
    id: view

    required property Window_ProfileBlockedFriends controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property AccountSettingsForm form: view.panel.account

    titleKey: "Account_BlockedUsers"
    backName: "backFromBlockedFriendsBtn"
    onBackClicked: view.panel.BackFromBlockedFriendsClicked()

    ScrollColumn {
        objectName: "blockedFriendsListParent"
        Layout.fillHeight: true

        Repeater {
            model: view.form.blockedFriends

            ListRow {
                id: row

                required property BlockedFriendItem modelData
                // A row that is unblocked is gone before its delegate.
                readonly property bool live: row.modelData !== null

                objectName: row.live ? "blockedFriend" + row.modelData.id : ""
                tappable: false
                text: row.live ? row.modelData.nickName : ""
                leading: PlayerAvatar {
                    objectName: "avatarImage"
                    size: Theme.smallPicture
                    avatarId: row.live ? row.modelData.avatarId : -1
                    photoUrl: row.live ? row.modelData.photoUrl : ""
                }

                QuietButton {
                    objectName: "unblockBtn"
                    textKey: "Account_Unblock"
                    glyph: "lock_open"
                    compact: true
                    onClicked: view.panel.UnBlockFriend(row.modelData)
                }
            }
        }
        EmptyState {
            objectName: "noBlockedFriends"
            art: "empty"
            textKey: "Account_NoBlocked"
            visible: view.form.noBlockedFriendsShown
            Layout.fillWidth: true
        }
    }
}
