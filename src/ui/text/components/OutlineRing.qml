import QtQuick

// The ring of copies behind a text that draws its thick outline: Text.Outline is one pixel wide at most. A thin
// outline closes with eight copies; a thick one needs twelve to keep its edge round (ThickOutlineRing.qml). The
// copies are declared rather than repeated, which makes them some fifth quicker. Not bound, so that the thick ring
// can declare copies too.
Item {
    id: ring

    required property LocalizeText label

    // One copy, moved by the outline's thickness towards its place on the ring.
    component Copy: Text {
        required property LocalizeText label
        required property int count
        required property int index
        readonly property bool decorative: true
        readonly property real angle: 2 * Math.PI * index / count

        x: label.outline.thickness * Math.cos(angle)
        y: label.outline.thickness * Math.sin(angle)
        width: label.width
        height: label.height
        text: label.text
        textFormat: Text.PlainText
        font: label.font
        fontSizeMode: label.fontSizeMode
        minimumPixelSize: label.minimumPixelSize
        color: label.outline.color
        elide: label.elide
        wrapMode: label.wrapMode
        maximumLineCount: label.maximumLineCount
        horizontalAlignment: label.effectiveHorizontalAlignment
        verticalAlignment: label.verticalAlignment
        LayoutMirroring.enabled: false
    }

    Copy { label: ring.label; count: 8; index: 0 }
    Copy { label: ring.label; count: 8; index: 1 }
    Copy { label: ring.label; count: 8; index: 2 }
    Copy { label: ring.label; count: 8; index: 3 }
    Copy { label: ring.label; count: 8; index: 4 }
    Copy { label: ring.label; count: 8; index: 5 }
    Copy { label: ring.label; count: 8; index: 6 }
    Copy { label: ring.label; count: 8; index: 7 }
}
