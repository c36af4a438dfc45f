pragma ComponentBehavior: Bound
import QtQuick

// Never shown. The stage makes it once while the next scene is still some way off, so that the fonts of every text
// style, in both scripts, are ready before that scene's first frame needs them.
Column {
    id: specimen

    readonly property var sizes: [Theme.captionSize, Theme.bodySize, Theme.headingSize, Theme.titleSize,
        Theme.displaySize]

    Repeater {
        model: specimen.sizes.length * 2

        Label {
            required property int index

            text: "Aa Zz 0123456789 پیمورا ۰۱۲۳۴۵۶۷۸۹"
            lines: 1
            font.pixelSize: specimen.sizes[index >> 1]
            font.bold: index % 2 === 1
        }
    }

    Repeater {
        model: [Theme.smallIcon, Theme.icon, Theme.largeIcon]

        Glyph {
            required property int modelData

            name: "home"
            size: modelData
        }
    }
}
