pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A button with a caption, and a glyph or a piece of art before it. Views use the coloured kinds made of it.
TapArea {
    id: button

    property string glyph
    property string art
    property color color: Theme.primary
    property color lipColor: Theme.lipOf(color)
    property color textColor: Theme.textOn(color)
    // Smaller to the eye, for rows and cards, and as large as ever to the finger.
    property bool compact: false
    property bool outlined: false

    topInset: compact ? Theme.tinyGap * 1.5 : 0
    bottomInset: topInset
    horizontalPadding: compact ? Theme.wideGap : Theme.gap * 1.25
    topPadding: topInset + slab.drop
    bottomPadding: bottomInset + slab.lip - slab.drop
    pressScale: 1
    background: slab
    contentItem: content
    opacity: 1
    Layout.fillWidth: !compact

    Slab {
        id: slab

        implicitWidth: button.compact ? 0 : Theme.picture
        radius: button.compact ? Theme.cardRadius * 5 / 6 : Theme.cardRadius * 7 / 6
        lip: button.compact ? Theme.lip * 0.75 : Theme.lip
        color: button.enabled ? button.color : Theme.disabled
        lipColor: button.enabled ? button.lipColor : Qt.darker(Theme.disabled, 1.12)
        glossy: button.enabled && !button.outlined
        border.color: button.lipColor
        border.width: button.enabled && button.outlined ? Theme.stroke : 0
        sunk: button.down
    }

    Item {
        id: content

        implicitWidth: row.implicitWidth

        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.tinyGap
            opacity: button.enabled ? 1 : 0.7

            // A button has a glyph or a piece of art, or neither, and makes only the one that it has.
            OnDemand {
                wanted: button.glyph !== ""

                Glyph {
                    objectName: "buttonGlyph"
                    name: button.glyph
                    size: button.compact ? Theme.smallIcon : Theme.titleSize
                    color: caption.color
                }
            }
            OnDemand {
                wanted: button.art !== ""

                Art {
                    objectName: "buttonArt"
                    name: button.art
                    size: button.compact ? Theme.titleSize : Theme.icon
                }
            }
            Label {
                id: caption

                text: button.text
                lines: 1
                centered: true
                color: button.enabled ? button.textColor : Theme.mutedText
                font.pixelSize: button.compact ? Theme.captionSize : Theme.bodySize
                font.bold: true
                visible: text !== ""
            }
        }
    }
}
