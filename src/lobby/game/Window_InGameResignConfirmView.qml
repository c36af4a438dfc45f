import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

PopupCard {
    id: root

    required property Window_InGameResignConfirm controller

    titleKey: "Resign_Title"
    dim: controller.popup.dim
    popScale: controller.popup.scale
    closeName: "closeResignPanelBtn"
    onCloseClicked: controller.CancelResignClicked()

    Art {
        name: "white-flag"
        size: Theme.largePicture
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        textKey: "Resign_Message"
        centered: true
    }
    ButtonRow {
        PrimaryButton {
            objectName: "cancelResignBtn"
            textKey: "Resign_Keep_Playing"
            onClicked: root.controller.CancelResignClicked()
        }
        QuietButton {
            objectName: "confirmResignBtn"
            textKey: "Resign"
            textColor: Theme.danger
            onClicked: root.controller.ConfirmResignClicked()
        }
    }
}
