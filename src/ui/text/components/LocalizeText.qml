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

    // Text.Outline is one pixel wide at most, so a thick outline is a ring of drawings of the text behind it. Most text
    // has no outline and makes nothing for one, not even a loader: a repeater in every text took some 20 ms of the
    // start, and an idle loader in every text some 0.2 MiB of the lobby.
    property OutlineRingItem outlineRing: null
    // The ring is made once the text is complete, at its own size and with its own layout, so that it lays out once:
    // made while the text's bindings were still being set, it would lay out again as the text's size came.
    property bool outlineFollowed: false

    function followOutline() {
        outlineFollowed = true
        // A thin outline's ring draws the text eight times, a thick one's twelve.
        const count = outline.thickness > 4 ? 12 : outline.thickness > 0 ? 8 : 0
        if (count > 0 && outlineRing) {
            outlineRing.count = count
        } else if (count > 0) {
            const ring = Qt.createComponent("OutlineRing.qml")
            outlineRing = ring.createObject(label, {label: label, count: count, z: -1})
        } else if (outlineRing) {
            outlineRing.destroy()
            outlineRing = null
        }
    }

    onOutlineChanged: if (outlineFollowed) followOutline()
    Component.onCompleted: followOutline()
}
