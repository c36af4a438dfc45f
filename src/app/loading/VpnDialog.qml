import QtQuick
import QtQuick.Layouts
import Pimora.App
import Pimora.Ui

// The loading scene's word that the hub cannot be reached, perhaps because of a VPN.
Card {
    id: dialog

    required property Initialize controller

    objectName: "vpnDialog"

    RowLayout {
        spacing: Theme.gap

        GlyphTile { name: "wifi_off"; tint: Theme.danger }
        HeadingLabel { textKey: "Vpn_Title" }
        IconButton {
            objectName: "closeBtn"
            glyph: "close"
            textKey: "Close"
            flat: true
            onClicked: dialog.controller.CloseVpnDialog()
        }
    }
    Label { textKey: "Vpn_Message" }
    // Where the session is stuck, for a player to pass on to support.
    CaptionLabel {
        objectName: "logText"
        textKey: "Vpn_Status"
        values: [dialog.controller.logText.trim().split("\n").pop()]
        lines: 1
    }
}
