import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// It covers only the table, so the way to resign above it stays open.
PopupCard {
    titleKey: "Zelkor_Disconnected"
    accent: Theme.danger
    closable: false

    GlyphTile {
        name: "wifi_off"
        tint: Theme.danger
        size: Theme.picture
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        textKey: "Zelkor_Reconnecting"
        centered: true
    }
    Spinner { Layout.alignment: Qt.AlignHCenter }
}
