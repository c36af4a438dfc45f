import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

// The game's name and picture, with a mark on its corner that says how things stand. Children come under them.
WindowCard {
    id: card

    required property PreloadWindow preload
    property alias glyph: mark.name

    window: preload
    title: preload.title
    closable: false

    Rectangle {
        implicitWidth: icon.size + 2 * Theme.gap
        implicitHeight: implicitWidth
        radius: icon.radius + Theme.gap
        color: Theme.primarySoft
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.tinyGap

        RemotePicture {
            id: icon

            objectName: "gameIcon"
            anchors.centerIn: parent
            size: Theme.largePicture
            radius: Theme.popupRadius
            path: card.preload.gameIconPath
            placeholderGlyph: "sports_esports"
        }
        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gap }
            width: Theme.smallPicture
            height: width
            radius: width / 2
            color: card.accent
            border { color: Theme.surface; width: Theme.lip }

            Glyph {
                id: mark

                anchors.centerIn: parent
                color: Theme.textOn(card.accent)
            }
        }
    }
}
