import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// A won marathon game: the win counted, for a moment, before the wheel comes back.
Item {
    id: view

    required property MarathonWinAndLosePanel controller

    objectName: "marathonWinPanel"
    anchors.fill: parent
    opacity: 1 - controller.outro

    PopupCard {
        titleKey: "Marathon_Win_Title"
        accent: Theme.success
        closable: false
        dim: view.controller.popup.dim
        popScale: view.controller.popup.scale * (1 - 0.4 * view.controller.outro)
        onDimClicked: view.controller.Close()

        Art { name: "crown"; size: Theme.picture; Layout.alignment: Qt.AlignHCenter }
        Label { textKey: "Marathon_Win_Text"; centered: true }
        SuccessButton {
            objectName: "continueBtn"
            textKey: "Marathon_Spin_Again"
            glyph: "casino"
            onClicked: view.controller.Close()
        }
    }
}
