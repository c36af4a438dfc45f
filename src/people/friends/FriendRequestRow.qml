import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// One friend request waiting for an answer: the player's picture opens the profile, and the two buttons accept or
// reject the request.
ListRow {
    id: row

    required property FriendRequestItem modelData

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
