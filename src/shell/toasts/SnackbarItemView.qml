import QtQuick
import Pimora.Ui
import Pimora.Shell

Item {
    id: root

    required property SnackbarItem controller

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (Theme.footerHeight + Theme.pageMargin) * root.controller.presence
        width: label.width + 2 * Theme.pageMargin
        height: label.height + 2 * Theme.gap
        radius: Theme.popupRadius
        color: Theme.text
        opacity: root.controller.presence
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text

        Label {
            id: label

            objectName: "contentText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 4 * Theme.pageMargin)
            text: root.controller.content
            color: Theme.background
            lines: 4
            centered: true
        }
    }
}
