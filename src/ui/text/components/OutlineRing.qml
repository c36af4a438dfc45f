import QtQuick
import Pimora.Ui

// The ring behind a text that draws its thick outline: the text drawn `count` times around itself, each a thickness
// away (OutlineRingItem). A thin outline closes with eight, a thick one needs twelve to keep its edge round. It takes
// the text's own alignment, already turned for the language, and so mirrors nothing again.
OutlineRingItem {
    required property LocalizeText label
    readonly property bool decorative: true

    LayoutMirroring.enabled: false
    thickness: label.outline.thickness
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
