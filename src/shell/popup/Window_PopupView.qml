import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

WindowCard {
    id: root

    required property Window_Popup controller

    window: controller
    title: controller.title

    Label {
        objectName: "contentText"
        text: root.controller.content
        centered: true
        visible: !root.controller.imagePath
    }
    RemotePicture {
        objectName: "contentImage"
        path: root.controller.imagePath
        radius: Theme.cardRadius
        visible: path !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(Theme.posterHeight, caption.height + 2 * Theme.gap)

        Slab {
            id: caption

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: words.implicitHeight + 2 * Theme.gap
            radius: Theme.smallRadius
            lip: 0
            visible: root.controller.content !== ""

            Label {
                id: words

                objectName: "overImageText"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                text: root.controller.content
                centered: true
            }
        }
    }
    PrimaryButton {
        objectName: "actionBtn"
        text: root.controller.buttonText
        onClicked: root.controller.ActionClicked()
    }
}
