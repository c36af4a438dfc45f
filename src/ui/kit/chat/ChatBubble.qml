import QtQuick
import QtQuick.Layouts

// A message's bubble. Its corner on the writer's side is sharp, pointing at whoever wrote it: the player's own lean to
// the end of the line, the others' to its start. Children form a column.
Rectangle {
    id: bubble

    default property alias content: column.data
    property bool mine: false
    property color textColor: mine ? Theme.accentText : Theme.text
    property real maximumWidth: Theme.popupWidth * 0.78
    // The same shape for a sticker, whose picture stands on the ground without a face.
    property bool bare: false

    implicitWidth: Math.min(maximumWidth, column.implicitWidth + 2 * Theme.wideGap)
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.cardRadius
    color: bare ? "transparent" : mine ? Theme.primary : Theme.surface
    border.color: bare || mine ? "transparent" : Theme.outline
    border.width: Theme.stroke / 2

    // The sharp corner: a square under the rounded one.
    Rectangle {
        readonly property bool atEnd: bubble.mine !== Theme.rtl

        width: Theme.cardRadius
        height: Theme.cardRadius
        anchors.bottom: parent.bottom
        x: atEnd ? parent.width - width : 0
        color: bubble.color
        border.color: bubble.border.color
        border.width: bubble.border.width
        visible: !bubble.bare

        Rectangle {
            // Hides the square's inner edges, which would cross the bubble.
            x: parent.atEnd ? 0 : bubble.border.width
            width: parent.width - bubble.border.width
            height: parent.height - bubble.border.width
            color: bubble.color
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: Theme.wideGap
        anchors.rightMargin: Theme.wideGap
        anchors.topMargin: Theme.gap
        anchors.bottomMargin: Theme.gap
        spacing: Theme.tinyGap / 2
    }
}
