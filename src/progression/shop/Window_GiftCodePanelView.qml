import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// A code to type and redeem.
WindowCard {
    id: view

    required property Window_GiftCodePanel controller

    window: controller
    titleKey: "Settings_GiftCode"
    onDimClicked: controller.Back()

    Art { name: "offer"; size: Theme.picture; Layout.alignment: Qt.AlignHCenter }
    Label { textKey: "Gift_Code_Hint"; centered: true }
    TextField {
        objectName: "inputField"
        placeholderKey: "Gift_Code_Placeholder"
        glyph: "redeem"
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        text: view.controller.inputField
        onTextEdited: view.controller.inputField = text
        onAccepted: view.controller.SubmitGiftCode()
    }
    ButtonRow {
        SuccessButton {
            objectName: "okButton"
            textKey: "OK"
            onClicked: view.controller.SubmitGiftCode()
        }
        QuietButton {
            objectName: "cancelButton"
            textKey: "Cancel"
            onClicked: view.controller.CancelClicked()
        }
    }
}
