import QtQuick
import Pimora.Ui
import Pimora.Shell

// Draws a sprite. A glyph sits on a tile that suits its tint, so that any tint reads in both themes.
Item {
    id: root

    required property sprite sprite
    property real size: Theme.picture

    implicitWidth: size
    implicitHeight: size
    visible: sprite.art !== "" || sprite.glyph !== ""

    Art {
        name: root.sprite.art
        size: root.size
    }
    Rectangle {
        anchors.fill: parent
        radius: root.size * 0.3
        color: Qt.colorEqual(Theme.textOn(root.sprite.tint), Theme.ink) ? Theme.brand : Theme.reward
        visible: root.sprite.glyph !== ""

        Glyph {
            anchors.centerIn: parent
            name: root.sprite.glyph
            size: Math.round(root.size * 0.62)
            color: root.sprite.tint
        }
    }
}
