import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The news sender's row above the friends, with a dot while there is news that the player has not seen.
ListRow {
    id: row

    objectName: "openNewsPanelButton"
    text: item.nameText
    subtitleKey: "News_Row"
    chevron: true
    Accessible.name: item.nameText

    NewsFriendItem { id: item }

    leading: PlayerAvatar {
        objectName: "avatar"
        path: item.avatar
    }

    Item {
        implicitWidth: Theme.gap * 2
        implicitHeight: Theme.gap * 2

        RedDotMark {
            objectName: "newsRedDot"
            kind: RedDotType.NewsFriendItem
        }
    }

    onClicked: item.OpenNewsPanelClicked()
}
