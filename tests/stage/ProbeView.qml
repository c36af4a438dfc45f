import QtQuick
import Pimora.Ui

// A pad that covers what lies beneath it, a field, and room for another probe.
MouseArea {
    id: root

    required property var controller

    MouseArea {
        objectName: root.controller.objectName
        x: 100
        y: root.controller.objectName === "page" ? 600 : 100
        width: 400
        height: 200
        enabled: root.controller.enabled
        onClicked: root.controller.Tapped()
    }

    TextInput {
        objectName: "field"
        y: 1000
        width: 1000
        height: 150
    }

    ViewHost {
        y: 200
        width: 1080
        height: 800
        content: root.controller.page
    }
}
