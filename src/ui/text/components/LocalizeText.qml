pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui

// Plain text in the language's font, from `textKey` or given as `text`. AlignLeft is the side where reading starts,
// whatever script the text itself is in.
Text {
    id: label

    property string textKey
    property var values: []
    // One of the language settings' outlines, for text that lies on art.
    property int outlineIndex: 0
    // A font family to keep in every language.
    property string fixedFontAsset

    readonly property var outline: Texts.OutlineAt(outlineIndex)

    text: textKey ? Texts.Get(textKey, values) : ""
    textFormat: Text.PlainText
    font.family: fixedFontAsset || Theme.fontFamily
    horizontalAlignment: Text.AlignLeft

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // A thick outline is a ring of copies behind the text. Most text has none and makes nothing for one: a repeater in
    // every text took a good part of the start.
    Loader {
        z: -1
        active: label.outline.thickness > 0
        Component.onCompleted: setSource("OutlineRing.qml", {label: label})
    }
}
