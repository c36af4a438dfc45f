pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// A list of friend requests under the group requests' window.
Page {
    id: view

    required property GroupRequestsPanel controller

    titleKey: "Friend_Requests"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ScrollColumn {
        objectName: "FriendRequestItemsParent"
        visible: !view.controller.noRequest
        Layout.fillHeight: true

        Repeater {
            model: view.controller.requests

            ListRow {
                id: row

                required property FriendRequestItem modelData

                objectName: "friendRequestItem"
                text: modelData.friendName
                tappable: false

                leading: TapArea {
                    objectName: "avatarButton"
                    Accessible.name: row.modelData.friendName
                    onClicked: row.modelData.AvatarClicked()

                    contentItem: PlayerAvatar {
                        avatarId: row.modelData.avatarId
                        photoUrl: row.modelData.photoUrl
                        vip: row.modelData.vip
                        level: row.modelData.level
                    }
                }

                SuccessButton {
                    objectName: "acceptButton"
                    textKey: "Accept"
                    compact: true
                    onClicked: row.modelData.AcceptClicked()
                }
                QuietButton {
                    objectName: "rejectButton"
                    textKey: "Reject"
                    compact: true
                    onClicked: row.modelData.RejectClicked()
                }
            }
        }
    }
    EmptyState {
        objectName: "noRequestPanel"
        art: "empty"
        textKey: "No_Friend_Request"
        visible: view.controller.noRequest
        Layout.fillHeight: true
    }
}
