import QtQuick
import QtQuick.Layouts
import Pimora.App
import Pimora.Ui

PopupCard {
    id: view

    required property ServerErrorMessageBox controller

    titleKey: "Maintenance_Title"
    closable: false

    Art { name: "roadworks"; size: Theme.largePicture; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "text"; text: view.controller.text || Texts.Get("Maintenance_Message"); centered: true }
    PrimaryButton { objectName: "button"; textKey: "Maintenance_Quit"; onClicked: view.controller.Quit() }
}
