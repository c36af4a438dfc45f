import QtQuick
import Pimora.Ui
import Pimora.Shell

Item {
    id: root

    required property SnackbarItem controller

    Bubble {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (Theme.footerHeight + Theme.pageMargin) * root.controller.presence
        text: root.controller.content
        opacity: root.controller.presence
    }
}
