import QtQuick
import QtQuick.Layouts
import Pimora.App
import Pimora.Ui

PopupCard {
    id: view

    required property UpdateDialogBox controller

    titleKey: "Update_Title"
    closable: false

    Art { name: "rocket"; size: Theme.largePicture; Layout.alignment: Qt.AlignHCenter }
    Label {
        objectName: "UpdateBoxText"
        textKey: view.controller.forced ? "Force_update_message" : "Update_Message"
        centered: true
    }
    ButtonRow {
        SuccessButton {
            objectName: "updateBtn"
            textKey: "Update_Now"
            glyph: "file_download"
            onClicked: view.controller.Update()
        }
        QuietButton {
            objectName: "laterUpdateBtn"
            textKey: "Update_Later"
            visible: !view.controller.forced
            onClicked: view.controller.PutOff()
        }
    }
}
