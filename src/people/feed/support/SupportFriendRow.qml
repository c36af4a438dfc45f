import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The support row above the friends, with a dot while support has written something that the player has not read.
ListRow {
    id: row

    objectName: "openSupportChatButton"
    textKey: "Support_Row"
    subtitleKey: "Support_Row_Subtitle"
    chevron: true

    SupportFriendItem { id: item }

    leading: PlayerAvatar {
        objectName: "avatar"
        path: item.avatar
    }

    Item {
        implicitWidth: Theme.gap * 2
        implicitHeight: Theme.gap * 2

        RedDotMark {
            objectName: "supportFriendItemRedDot"
            kind: RedDotType.SupportFriendItem
        }
    }

    onClicked: item.OpenSupportChatClicked()
}
