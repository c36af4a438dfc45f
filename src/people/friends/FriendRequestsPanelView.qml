pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The friend requests that wait for an answer.
Page {
    id: view

    required property FriendRequestsPanel controller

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
