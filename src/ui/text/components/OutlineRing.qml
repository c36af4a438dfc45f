pragma ComponentBehavior: Bound
import QtQuick

// The ring of copies behind a text that draws its thick outline: Text.Outline is one pixel wide at most. A thin
// outline closes with eight copies; a thick one needs twelve to keep its edge round.
Item {
    id: ring

    required property LocalizeText label

    Repeater {
        id: copies

        model: ring.label.outline.thickness > 4 ? 12 : 8

        Text {
            required property int index
            readonly property bool decorative: true
            readonly property real angle: 2 * Math.PI * index / copies.count

            x: ring.label.outline.thickness * Math.cos(angle)
            y: ring.label.outline.thickness * Math.sin(angle)
            width: ring.label.width
            height: ring.label.height
            text: ring.label.text
            textFormat: Text.PlainText
            font: ring.label.font
            fontSizeMode: ring.label.fontSizeMode
            minimumPixelSize: ring.label.minimumPixelSize
            color: ring.label.outline.color
            elide: ring.label.elide
            wrapMode: ring.label.wrapMode
            maximumLineCount: ring.label.maximumLineCount
            horizontalAlignment: ring.label.effectiveHorizontalAlignment
            verticalAlignment: ring.label.verticalAlignment
            LayoutMirroring.enabled: false
        }
    }
}
