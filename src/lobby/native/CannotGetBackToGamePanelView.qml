import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

PopupCard {
    id: root

    required property CannotGetBackToGamePanel controller

    titleKey: "CannotGetBack_Title"
    dim: controller.popup.dim
    popScale: controller.popup.scale
    closable: false

    GlyphTile {
        name: "wifi_off"
        size: Theme.picture
        tint: Theme.danger
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        textKey: "CannotGetBack_Message"
        centered: true
    }
    PrimaryButton {
        objectName: "OkButton"
        textKey: "OK"
        onClicked: root.controller.OkClicked()
    }
}
