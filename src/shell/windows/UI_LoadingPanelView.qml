import QtQuick
import Pimora.Ui
import Pimora.Shell

TapBlocker {
    id: root

    required property UI_LoadingPanel controller

    // Keys too must not reach a field beneath.
    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        objectName: "backgroundPanel"
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.controller.dim
    }
    Slab {
        objectName: "loadingDots"
        anchors.centerIn: parent
        width: Theme.picture
        height: Theme.picture
        radius: Theme.popupRadius
        visible: root.controller.showsDots

        Spinner { anchors.centerIn: parent }
    }
}
