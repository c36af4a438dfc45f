import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// One player to tick into or out of a group: a tap on the row or its box ticks, a tap on the picture opens the
// profile.
ListRow {
    id: row

    required property GroupMemberItem modelData
    // The name of the picture's button, as the list that holds the row calls it.
    property string avatarName: "avatarButton"

    text: modelData.nickName
    onClicked: row.modelData.SelectClicked()

    leading: TapArea {
        objectName: row.avatarName
        Accessible.name: row.modelData.nickName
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
