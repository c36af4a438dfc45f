import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// Yes or No. The one that was chosen stays lit and pressed in while both are disabled.
TapArea {
    id: button

    property string glyph
    property color color
    property bool chosen: false

    readonly property color face: enabled || chosen ? color : Qt.tint(color, Qt.alpha(Theme.disabled, 0.7))
    readonly property color ink: enabled || chosen ? Theme.accentText : Theme.mutedText

    pressScale: 1
    opacity: 1
    Layout.fillWidth: true
    Layout.fillHeight: true

    Slab {
        anchors.fill: parent
        radius: Theme.popupRadius
        lip: Theme.lip * 1.5
        color: button.face
        lipColor: Theme.lipOf(button.face)
        border.color: Theme.white
        border.width: button.chosen ? 2 * Theme.stroke : 0
        glossy: button.enabled
        sunk: button.down || button.chosen

        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gap

            Glyph { name: button.glyph; color: button.ink }
            TitleLabel { text: button.text; lines: 1; color: button.ink; font.pixelSize: Theme.displaySize }
        }
    }
}
