import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// The view of a StripNotice: a tappable card whose children form a row. Behind another card only its edge shows.
Item {
    id: root

    required property StripNotice notice
    default property alias content: row.data
    property alias text: card.text // the accessible name
    readonly property int deepestShown: 2
    property real depth: Math.min(notice.depth, deepestShown)

    signal clicked

    Behavior on depth { NumberAnimation { duration: Theme.switchDuration } }

    TapArea {
        id: card

        objectName: "notificationButton"
        anchors { left: parent.left; right: parent.right; margins: Theme.gap + root.depth * Theme.wideGap }
        y: (height + Theme.gap * (1 + root.depth)) * root.notice.presence - height
        height: Theme.picture
        visible: root.notice.depth <= root.deepestShown
        pressScale: 1
        onClicked: if (root.notice.depth === 0) root.clicked()

        Slab {
            anchors.fill: parent
            lipColor: Theme.primary
            border.color: Theme.primaryOutline
            border.width: Theme.stroke
            sunk: card.down

            RowLayout {
                id: row

                anchors { fill: parent; leftMargin: Theme.wideGap; rightMargin: Theme.tinyGap }
                spacing: Theme.gap
                visible: root.notice.depth === 0
            }
        }
    }
}
