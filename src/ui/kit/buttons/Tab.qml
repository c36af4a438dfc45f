import QtQuick
import QtQuick.Layouts

TapArea {
    id: tab

    property bool selected: false
    property bool redDot: false

    horizontalPadding: Theme.gap
    bottomPadding: selected ? slab.lip : 0
    topInset: Theme.tinyGap
    bottomInset: Theme.tinyGap
    leftInset: Theme.tinyGap
    rightInset: Theme.tinyGap
    background: slab
    Layout.fillWidth: true
    Layout.preferredWidth: Theme.touchTarget
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    Slab {
        id: slab

        // Rounded only while it shows: the software renderer draws a rounded rectangle's corners even when it hides.
        radius: tab.selected ? Theme.cardRadius - Theme.stroke : 0
        lip: Theme.lip * 0.75
        color: Theme.primary
        lipColor: Theme.lipOf(color)
        visible: tab.selected
    }

    contentItem: Label {
        text: tab.text
        lines: 1
        centered: true
        color: tab.selected ? Theme.accentText : Theme.mutedText
        font.bold: true
        fit: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
    }

    // Made only while it shows, as most tabs never have one.
    OnDemand {
        wanted: tab.redDot

        RedDot {
            objectName: "tabRedDot"
            anchors.margins: Theme.stroke
        }
    }
}
