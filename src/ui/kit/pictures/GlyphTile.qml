import QtQuick

// A glyph on a tinted tile, to lead a row or head a dialog.
Rectangle {
    id: tile

    property alias name: glyph.name
    property real size: Theme.largeIcon
    property color tint: Theme.primary

    implicitWidth: size
    implicitHeight: size
    // A row without a glyph hides its tile, and the software renderer draws a rounded rectangle's corners even then.
    radius: visible ? size * 0.3 : 0
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)

    Glyph {
        id: glyph

        anchors.centerIn: parent
        size: Math.round(tile.size * 0.62)
        color: tile.tint
    }
}
