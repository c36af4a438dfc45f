pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// A row of a list or a menu: `leading` or a glyph, a text over a subtitle, and then its children.
TapArea {
    id: row

    default property alias trailing: trailing.data
    property alias leading: leading.data
    property string glyph
    property color tint: Theme.primary
    property string subtitleKey
    property string subtitle: subtitleKey ? Texts.Get(subtitleKey) : ""
    property color subtitleColor: Theme.mutedText
    property color color: Theme.surface
    property bool chevron: false
    // Marks the player's own row, or the chosen one.
    property bool highlighted: false
    // A row that only shows something does not sink.
    property bool tappable: true

    width: ListView.view ? ListView.view.width : undefined
    horizontalPadding: Theme.gap
    topPadding: Theme.tinyGap + slab.drop
    bottomPadding: Theme.tinyGap + slab.lip - slab.drop
    pressScale: 1
    background: slab
    contentItem: content
    Layout.fillWidth: true
    Accessible.role: tappable ? Accessible.Button : Accessible.ListItem
    Accessible.description: subtitle

    Slab {
        id: slab

        implicitHeight: Theme.touchTarget + 2 * Theme.tinyGap + lip
        lip: Theme.lip * 0.75
        color: row.highlighted ? Theme.primarySoft : row.color
        border.color: row.highlighted ? Theme.primary : Theme.outline
        border.width: row.highlighted ? Theme.stroke : Theme.stroke / 2
        sunk: row.down && row.tappable
    }

    OnePassRowLayout {
        id: content

        spacing: Theme.gap

        // Most rows have neither a glyph nor a chevron, so they make none.
        OnDemand {
            wanted: row.glyph !== ""

            GlyphTile {
                objectName: "rowGlyph"
                name: row.glyph
                tint: row.tint
            }
        }
        RowLayout {
            id: leading

            spacing: Theme.gap
            visible: children.length > 0
            Layout.fillWidth: false
        }
        // The text over the subtitle, stacked by bindings and not by a layout of its own. Qt 6.4 measures a nested
        // layout only while the row's layout arranges, and its new size then makes the row's layout arrange once more,
        // as a change of language does to every row.
        Item {
            id: texts

            // The subtitle's size, which it gives as it changes: a wrapped text measures itself as it is asked for its
            // size, and asked by a binding here that would read as a loop.
            property real subtitleWidth: 0
            property real subtitleHeight: 0

            implicitWidth: Math.max(title.implicitWidth, row.subtitle !== "" ? subtitleWidth : 0)
            implicitHeight: Math.ceil(title.implicitHeight) + (row.subtitle !== "" ? subtitleHeight : 0)
            Layout.fillWidth: true

            Label {
                id: title

                width: texts.width
                text: row.text
                lines: 1
                font.bold: true
            }
            // Made only for a row that has a subtitle, as a board's and a group's rows mostly do not.
            OnDemand {
                wanted: row.subtitle !== ""

                CaptionLabel {
                    objectName: "rowSubtitle"
                    y: Math.ceil(title.height)
                    width: texts.width
                    text: row.subtitle
                    color: row.subtitleColor
                    lines: 2
                    // The row's layout takes its new size through `texts` in its own pass, so it needs none of the passes
                    // that a label forces on every layout above it as its lines change.
                    function remeasure() {}

                    onImplicitWidthChanged: texts.subtitleWidth = implicitWidth
                    onImplicitHeightChanged: texts.subtitleHeight = implicitHeight
                    Component.onCompleted: {
                        texts.subtitleWidth = implicitWidth
                        texts.subtitleHeight = implicitHeight
                    }
                }
            }
        }
        RowLayout {
            id: trailing

            spacing: Theme.tinyGap
            visible: children.length > 0
            Layout.fillWidth: false
        }
        OnDemand {
            wanted: row.chevron

            Glyph {
                objectName: "rowChevron"
                name: "chevron_right"
                color: Theme.mutedText
            }
        }
    }
}
