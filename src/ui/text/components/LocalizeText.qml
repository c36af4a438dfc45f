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

    // Text.Outline is one pixel wide at most, so a thick outline is a ring of copies. Most text has no outline and
    // makes nothing for one: a repeater in every text took a good part of the start. Qt 6.4's Loader cannot make a
    // bound component, so this file's are not bound, and the ring reads the text by its id.
    // qmllint disable unqualified
    Loader {
        z: -1
        active: label.outline.thickness > 0
        sourceComponent: Component {
            Item {
                Repeater {
                    id: ring

                    model: 12

                    Text {
                        required property int index
                        readonly property bool decorative: true
                        readonly property real angle: 2 * Math.PI * index / ring.count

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
                }
            }
        }
    }
    // qmllint enable unqualified
}
