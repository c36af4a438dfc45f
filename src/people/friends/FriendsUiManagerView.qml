pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The friends sub-tab. The column above the rows is kept for the news and support rows.
ColumnLayout {
    id: view

    required property FriendsUiManager controller

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        PrimaryButton {
            objectName: "addFriendButton"
            glyph: "person_add"
            textKey: "Add_Friend"
            compact: true
            Layout.fillWidth: true
            onClicked: view.controller.AddFriendClicked()
        }
        QuietButton {
            objectName: "showRequestsButton"
            glyph: "group_add"
            textKey: "Friend_Requests"
            compact: true
            Layout.fillWidth: true
            onClicked: view.controller.ShowRequestsClicked()

            Badge {
                objectName: "requestsCountText"
                anchors { top: parent.top; right: parent.right; margins: -Theme.tinyGap }
                count: view.controller.requestsCount
                enabled: view.controller.requestsCount > 0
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
        // As it is to be typed, with the digits that every keyboard has.
        text: Texts.Get("Invite_Code") + " : " + view.controller.inviteCode
        centered: true
        visible: view.controller.inviteCode !== ""
    }
    ColumnLayout {
        objectName: "feedRows"
        spacing: Theme.tinyGap
        visible: children.length > 0
        Layout.fillWidth: true

        NewsFriendRow {}
        SupportFriendRow {}
    }
    ItemList {
        id: list

        objectName: "friendsListItemsParent"
        model: view.controller.friends
        loading: view.controller.loading
        emptyKey: "No_Friend"
        emptyArt: "empty"
        cacheBuffer: 0

        Connections {
            target: view.controller
            function onScrollToTopChanged() { list.positionViewAtBeginning() }
        }

        delegate: FriendRow {
            onClicked: view.controller.FriendClicked(index)
        }
    }
}
