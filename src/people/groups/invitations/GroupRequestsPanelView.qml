pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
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

            FriendRequestRow { objectName: "friendRequestItem" }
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
