import QtQuick
import QtQuick.Layouts
import Pimora.App
import Pimora.Ui

// What a new player accepts before the app goes on.
PopupCard {
    id: panel

    required property Initialize controller

    objectName: "privacyPanel"
    titleKey: "Privacy_Title"
    closable: false

    GlyphTile { name: "verified_user"; size: Theme.picture; Layout.alignment: Qt.AlignHCenter }
    Label { textKey: "Privacy_Message"; centered: true }
    LinkButton {
        objectName: "privacyPageBtn"
        textKey: "Privacy_Read"
        Layout.alignment: Qt.AlignHCenter
        onClicked: panel.controller.OpenPrivacyPage()
    }
    PrimaryButton { objectName: "acceptPrivacyBtn"; textKey: "Privacy_Accept"; onClicked: panel.controller.AcceptPrivacy() }
}
