import QtQuick

// A Material icon by its name. Those that point along the line turn round with the language.
Item {
    id: glyph

    property string name
    property real size: Theme.icon
    property color color: Theme.text
    property bool directional: /^(arrow_(back|forward)|chevron_|navigate_|send$|reply$|log(in|out)$)/.test(name)

    implicitWidth: size
    implicitHeight: size

    Text {
        readonly property bool decorative: true

        anchors.centerIn: parent
        text: glyph.name
        textFormat: Text.PlainText
        color: glyph.color
        font.family: Theme.glyphFamily
        font.pixelSize: glyph.size
        transform: Scale {
            origin.x: glyph.size / 2
            xScale: glyph.directional && Theme.rtl ? -1 : 1
        }
    }
}
