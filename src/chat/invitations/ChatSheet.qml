import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

// The view of a chat's pop-up window that rises from the bottom edge, while the chat moves up to stay in sight above
// it. A tap above it is back, as the back key is. Children form a column.
Item {
    id: sheet

    required property ChatSheetWindow window
    default property alias content: column.data
    property real sheetHeight: window.sheetHeight
    property string outsideName
    property alias faceName: face.objectName
    property alias spacing: column.spacing
    readonly property real risen: window.popup.dim / Theme.popupDim

    anchors.fill: parent
    Accessible.role: Accessible.Dialog

    TapBlocker {
        objectName: sheet.outsideName
        onClicked: sheet.window.Back()
    }
    Slab {
        id: face

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -radius }
        height: sheet.sheetHeight + radius
        radius: Theme.popupRadius
        lip: 0
        border.color: Theme.outline
        border.width: Theme.stroke
        transform: Translate { y: (1 - sheet.risen) * face.height }

        TapBlocker { onPressed: sheet.forceActiveFocus() }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: Theme.touchTarget
            height: Theme.tinyGap
            radius: height / 2
            color: Theme.outline
        }
        ColumnLayout {
            id: column

            anchors { fill: parent; margins: Theme.pageMargin; bottomMargin: Theme.gap + face.radius }
            spacing: Theme.gap
        }
    }
}
