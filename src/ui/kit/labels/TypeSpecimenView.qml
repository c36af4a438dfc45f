pragma ComponentBehavior: Bound
import QtQuick

// Never shown. The stage makes it once while the next scene is still some way off, so that the fonts of every text
// style, in both scripts, and of the kit's glyphs are ready before that scene's first frame needs them.
Column {
    id: specimen

    // Each text style's size, plain and bold, and then the sizes that bold headings shrink through.
    readonly property var fonts: {
        const fonts = []
        for (const size of [Theme.captionSize, Theme.bodySize, Theme.headingSize, Theme.titleSize, Theme.displaySize])
            fonts.push({size: size, bold: false}, {size: size, bold: true})
        for (let size = Theme.captionSize + 1; size < Theme.headingSize; ++size) {
            if (size !== Theme.bodySize)
                fonts.push({size: size, bold: true})
        }
        return fonts
    }

    Repeater {
        model: specimen.fonts

        Label {
            required property var modelData

            text: "Aa Zz 0123456789 پیمورا ۰۱۲۳۴۵۶۷۸۹"
            lines: 1
            font.pixelSize: modelData.size
            font.bold: modelData.bold
        }
    }

    Repeater {
        // The kit's icon sizes, the size of a full button's glyph, of one beside body text (a countdown's), and of the
        // footer's tabs and the header's plus, which the main scene's first frame shows.
        model: [Theme.smallIcon, Theme.icon, Theme.largeIcon, Theme.titleSize, Theme.bodySize, Theme.icon + Theme.tinyGap,
                Theme.wideGap - Theme.lip / 2]

        Glyph {
            required property int modelData

            name: "home"
            size: modelData
        }
    }
}
