import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

PreloadCard {
    id: view

    required property GameDownloader controller

    preload: controller
    glyph: "file_download"

    ColumnLayout {
        spacing: Theme.tinyGap

        HeadingLabel { textKey: "Preload_Title"; centered: true }
        Label { textKey: "Preload_Message"; centered: true; color: Theme.mutedText }
    }
    ProgressBar {
        objectName: "progressValue"
        value: view.controller.fillAmount
        text: Texts.Get("Preload_Percent", [view.controller.percent])
    }
    QuietButton {
        objectName: "cancelButton2"
        textKey: "Cancel"
        Layout.fillWidth: true
        onClicked: view.controller.Back()
    }
}
