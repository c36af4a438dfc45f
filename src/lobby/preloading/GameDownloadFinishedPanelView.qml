import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

PreloadCard {
    id: view

    required property GameDownloadFinishedPanel controller

    preload: controller
    glyph: "check"
    accent: Theme.success

    ColumnLayout {
        spacing: Theme.tinyGap

        HeadingLabel { textKey: "Preload_Done_Title"; centered: true }
        Label { textKey: "Preload_Done_Message"; centered: true; color: Theme.mutedText }
    }
    ButtonRow {
        SuccessButton { objectName: "okButton"; textKey: "Preload_Done_Play"; onClicked: view.controller.OkClicked() }
        QuietButton { objectName: "cancelButton"; textKey: "Cancel"; onClicked: view.controller.Back() }
    }
}
