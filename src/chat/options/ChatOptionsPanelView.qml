import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

// What can be done about a friend, or about somebody else's message.
WindowCard {
    id: view

    required property ChatOptionsPanel controller

    window: controller
    titleKey: view.controller.reportMessageShown ? "Chat_ReportTitle" : "Chat_Options"
    closeName: "backButton"
    onDimClicked: view.controller.Back()

    Label {
        textKey: view.controller.reportMessageShown ? "Chat_ReportHint" : "Chat_FriendOptionsHint"
        color: Theme.mutedText
        centered: true
    }
    DangerButton {
        objectName: "reportMessageButton"
        textKey: "Chat_Report"
        glyph: "flag"
        visible: view.controller.reportMessageShown
        onClicked: view.controller.ReportMessageClicked()
    }
    DangerButton {
        objectName: "blockButton"
        textKey: "Chat_Block"
        glyph: "block"
        visible: view.controller.blockShown
        onClicked: view.controller.BlockClicked()
    }
    QuietButton {
        objectName: "removeButton"
        textKey: "Chat_RemoveFriend"
        glyph: "person_remove"
        visible: view.controller.removeShown
        onClicked: view.controller.RemoveClicked()
    }
}
