import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

PopupCard {
    id: root

    required property Window_InGameOptions controller

    titleKey: "InGame_Options"
    dim: controller.popup.dim
    popScale: controller.popup.scale
    closeName: "closeOptionsBtn"
    onCloseClicked: controller.CloseOptionsBtnClicked()

    GlyphTile {
        name: root.controller.soundOn ? "volume_up" : "volume_off"
        size: Theme.picture
        Layout.alignment: Qt.AlignHCenter
    }
    PrimaryButton {
        objectName: "sfxOffBtn"
        glyph: "volume_off"
        textKey: "InGame_Sound_Off"
        visible: root.controller.soundOn
        onClicked: root.controller.SfxOff()
    }
    PrimaryButton {
        objectName: "sfxOnBtn"
        glyph: "volume_up"
        textKey: "InGame_Sound_On"
        visible: !root.controller.soundOn
        onClicked: root.controller.SfxOn()
    }
    QuietButton {
        objectName: "resignBtn"
        glyph: "flag"
        textKey: "Resign"
        textColor: Theme.danger
        onClicked: root.controller.ResignBtnClicked()
    }
}
