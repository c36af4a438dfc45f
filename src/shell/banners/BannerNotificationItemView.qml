import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

StripCard {
    id: root

    required property BannerNotificationItem controller

    notice: controller
    text: controller.title
    onClicked: controller.Clicked()

    SpriteIcon {
        objectName: "icon"
        sprite: root.controller.icon
        size: Theme.smallPicture
    }
    ColumnLayout {
        spacing: 0

        Label {
            objectName: "titleText"
            text: root.controller.title
            font.bold: true
            lines: 1
        }
        CaptionLabel {
            objectName: "contentText"
            text: root.controller.content
            lines: 2
        }
    }
    PrimaryButton {
        objectName: "okButton"
        text: root.controller.buttonText
        compact: true
        visible: text !== ""
        Layout.fillWidth: false
        onClicked: root.controller.Clicked()
    }
    IconButton {
        objectName: "dismissButton"
        textKey: "Close"
        glyph: "close"
        flat: true
        onClicked: root.controller.Disappear()
    }
}
