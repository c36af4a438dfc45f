import QtQuick
import Pimora.Ui
import Pimora.Shell

WindowCard {
    id: root

    required property Window_Support controller

    window: controller
    title: controller.title
    closeName: "closeSupportPageBtn"

    Label { textKey: "Support_Intro"; centered: true }
    TextField {
        objectName: "emailInput"
        placeholderKey: "Support_Email"
        glyph: "email"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: root.controller.email
        onTextChanged: root.controller.email = text
    }
    TextArea {
        objectName: "messageInpt"
        placeholderKey: "Support_Message"
        text: root.controller.message
        onTextChanged: root.controller.message = text
    }
    CaptionLabel { textKey: "Support_Log_Note"; centered: true }
    PrimaryButton {
        objectName: "submitMessageBtn"
        textKey: "Support_Send"
        glyph: "send"
        onClicked: root.controller.SendSupportMessage()
    }
}
