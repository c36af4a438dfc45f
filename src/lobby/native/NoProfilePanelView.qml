import QtQuick
import Pimora.Ui
import Pimora.Lobby

Item {
    id: root

    required property NoProfilePanel controller

    Bubble {
        objectName: "background"
        anchors.centerIn: parent
        text: Texts.Get("No_Profile")
        opacity: root.controller.opacity
    }
}
