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
    // Made while they show, as the overlay of a slow reply: the quick ones, as most at start, never need them.
    Loader {
        anchors.centerIn: parent
        active: root.controller.showsDots
        sourceComponent: Slab {
            objectName: "loadingDots"
            width: Theme.picture
            height: Theme.picture
            radius: Theme.popupRadius

            Spinner { anchors.centerIn: parent }
        }
    }
}
