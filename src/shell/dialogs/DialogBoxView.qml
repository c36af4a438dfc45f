import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

WindowCard {
    id: root

    required property DialogBox controller

    window: controller
    title: controller.title
    closable: false

    SpriteIcon {
        objectName: "icon"
        sprite: root.controller.icon
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        objectName: "contentText"
        text: root.controller.content
        centered: true
    }
    CheckBox {
        objectName: "toggle"
        text: root.controller.checkBoxText
        visible: root.controller.showsCheckBox
        checked: root.controller.checked
        onToggled: root.controller.checked = checked
    }
    ButtonRow {
        PrimaryButton {
            objectName: "rightButton"
            text: root.controller.rightButtonText
            onClicked: root.controller.RightButtonClicked()
        }
        QuietButton {
            objectName: "leftButton"
            text: root.controller.leftButtonText
            visible: root.controller.showsLeftButton
            onClicked: root.controller.LeftButtonClicked()
        }
    }
}
