import QtQuick
import QtQuick.Layouts

// A message's bubble. Its corner on the writer's side is sharp, pointing at whoever wrote it: the player's own lean to
// the end of the line, the others' to its start. Children form a column. The ground is drawn at the screen's size
// (`Rounded`), as each bubble that comes into sight draws its corners anew.
Rounded {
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
    borderColor: bare || mine ? "transparent" : Theme.outline
    borderWidth: Theme.stroke / 2

    // The sharp corner: a square under the rounded one.
    Rectangle {
        readonly property bool atEnd: bubble.mine !== Theme.rtl

        width: Theme.cardRadius
        height: Theme.cardRadius
        anchors.bottom: parent.bottom
        x: atEnd ? parent.width - width : 0
        color: bubble.color
        border.color: bubble.borderColor
        border.width: bubble.borderWidth
        visible: !bubble.bare

        Rectangle {
            // Hides the square's inner edges, which would cross the bubble.
            x: parent.atEnd ? 0 : bubble.borderWidth
            width: parent.width - bubble.borderWidth
            height: parent.height - bubble.borderWidth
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
