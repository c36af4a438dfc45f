import QtQuick

// A button that shows only a glyph. Give it a `textKey` all the same: that is its accessible name.
TapArea {
    id: button

    property string glyph
    property color color: Theme.surface
    readonly property bool plain: Qt.colorEqual(color, Theme.surface)
    property color glyphColor: flat ? Theme.mutedText : plain ? Theme.primary : Theme.textOn(color)
    property bool round: false
    // Just the glyph, with no face under it.
    property bool flat: false

    padding: Theme.tinyGap
    pressScale: flat ? 0.85 : 1
    contentItem: content

    Item {
        id: content

        Slab {
            id: slab

            anchors.fill: parent
            anchors.leftMargin: lip / 2
            anchors.rightMargin: lip / 2
            radius: button.round ? width / 2 : Theme.cardRadius
            lip: Theme.lip * 0.75
            color: button.color
            lipColor: button.plain ? Theme.primaryOutline : Theme.lipOf(color)
            border.color: Theme.primaryOutline
            border.width: button.plain ? Theme.stroke : 0
            sunk: button.down
            visible: !button.flat
        }
        Glyph {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.flat ? 0 : slab.drop - slab.lip / 2
            name: button.glyph
            color: button.glyphColor
        }
    }
}
