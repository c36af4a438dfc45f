import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// A tab of the footer: a glyph over its name, on a raised face while it is the chosen one.
TapArea {
    id: root

    property alias glyph: glyph.name
    property alias dotKind: dot.kind
    property bool selected: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    Slab {
        anchors.fill: parent
        anchors.margins: Theme.tinyGap
        color: Theme.primary
        lipColor: Theme.lipOf(color)
        glossy: true
        visible: root.selected
    }
    Glyph {
        id: glyph

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        size: Theme.icon + Theme.tinyGap
        color: root.selected ? Theme.accentText : Theme.mutedText

        RedDotMark {
            id: dot

            anchors.rightMargin: -Theme.wideGap
        }
    }
    CaptionLabel {
        anchors { left: parent.left; right: parent.right; top: glyph.bottom }
        text: root.text
        color: glyph.color
        font.bold: true
        lines: 1
        centered: true
    }
}
