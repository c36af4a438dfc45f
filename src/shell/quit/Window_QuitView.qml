import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

WindowCard {
    id: root

    required property Window_Quit controller

    window: controller
    titleKey: "Quit_Title"

    TapArea {
        objectName: "localAdBtn"
        textKey: "Quit_Advert"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.posterHeight
        onClicked: root.controller.OpenAdvert()

        RemotePicture {
            objectName: "advertImage"
            anchors.fill: parent
            path: root.controller.advertPath
            radius: Theme.cardRadius
        }
    }
    Label { textKey: "Quit_Question"; centered: true }
    ButtonRow {
        DangerButton { objectName: "confirmBtn"; textKey: "Quit_Confirm"; onClicked: root.controller.QuitApp() }
        QuietButton { objectName: "stayBtn"; textKey: "Quit_Stay"; onClicked: root.controller.Back() }
    }
}
