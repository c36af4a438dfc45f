import QtQuick
import QtQuick.Layouts

// A box to tick, before its text. A `round` one stands for one choice among several.
TapArea {
    id: box

    property bool round: false

    checkable: true
    pressScale: 1
    Layout.fillWidth: text !== ""
    Accessible.role: round ? Accessible.RadioButton : Accessible.CheckBox

    contentItem: RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 72
            implicitHeight: implicitWidth
            radius: box.round ? width / 2 : Theme.smallRadius - Theme.stroke
            color: box.checked ? Theme.primary : Theme.surface
            border.color: box.checked ? Theme.primary : Theme.mutedText
            border.width: Theme.stroke
            Layout.alignment: Qt.AlignCenter

            Glyph {
                anchors.centerIn: parent
                name: "check"
                size: Theme.titleSize
                color: Theme.accentText
                visible: box.checked
            }
        }
        Label {
            text: box.text
            visible: text !== ""
        }
    }
}
