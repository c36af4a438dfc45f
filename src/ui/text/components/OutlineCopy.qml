import QtQuick

// One copy of an outline ring's text (OutlineRing.qml), moved by the outline's thickness towards its place on the ring.
// It takes the text's own alignment, already turned for the language, and so mirrors nothing again: its ring keeps it
// from mirroring.
Text {
    required property LocalizeText label
    required property int count
    required property int index
    readonly property bool decorative: true

    x: label.outline.thickness * Math.cos(2 * Math.PI * index / count)
    y: label.outline.thickness * Math.sin(2 * Math.PI * index / count)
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
}
