import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// A new password for the account's user name. The old one is not asked for.
Page {
    id: view

    required property Window_ProfileChangePass controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property AccountSettingsForm form: view.panel.account

    titleKey: "Account_ChangePassword"
    backName: "backFromChangePassPanelBtn"
    onBackClicked: view.panel.backFromChangePassPanelClicked()

    Glyph { name: "password"; size: Theme.largePicture; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
    Label { textKey: "Account_ChangePassword_Hint"; color: Theme.mutedText; centered: true }
    TextField {
        objectName: "newPassInput"
        placeholderKey: "Account_NewPassword"
        glyph: "lock"
        password: true
        maximumLength: 64
        inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
        text: view.form.newPassInput
        onTextChanged: view.form.newPassInput = text
        onAccepted: view.panel.submitNewPassClicked()
    }
    PrimaryButton {
        objectName: "submitNewPassBtn"
        textKey: "Account_SavePassword"
        glyph: "check"
        onClicked: view.panel.submitNewPassClicked()
    }
    Spacer {}
}
