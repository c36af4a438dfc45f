import QtQuick
import Pimora.Ui
import Pimora.Chat

// The dots of a chat that waits for its messages.
Item {
    id: view

    required property ChatLoadingPanel controller

    implicitWidth: Theme.picture
    implicitHeight: Theme.touchTarget

    TitleLabel {
        objectName: "loadingText"
        anchors.centerIn: parent
        width: implicitWidth
        text: view.controller.loadingText
        color: Theme.primary
        font.bold: true
    }
}
