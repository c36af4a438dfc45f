import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// A new e-mail address, to which a code is sent. The field's placeholder shows the address that the account has now.
Page {
    id: view

    required property Window_ProfileChangeEmail controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property AccountSettingsForm form: view.panel.account

    titleKey: "Account_ChangeEmail"
    backName: "backFromChangeEmailPanelBtn"
    onBackClicked: view.panel.backFromChangeEmailPanelClicked()

    Glyph { name: "alternate_email"; size: Theme.largePicture; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
    Label { textKey: "Account_ChangeEmail_Hint"; color: Theme.mutedText; centered: true }
    TextField {
        objectName: "emailInput"
        placeholderKey: "Email_Placeholder"
        placeholderText: view.form.emailPlaceholder !== "" ? view.form.emailPlaceholder : Texts.Get("Email_Placeholder")
        glyph: "email"
        maximumLength: 80
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        horizontalAlignment: Text.AlignLeft
        LayoutMirroring.enabled: false
        text: view.form.emailInput
        onTextChanged: view.form.emailInput = text
        onAccepted: view.panel.SubmitEmailClicked()
    }
    PrimaryButton {
        objectName: "submitEmailBtn"
        textKey: "Account_SendEmailCode"
        glyph: "send"
        onClicked: view.panel.SubmitEmailClicked()
    }
    Spacer {}
}
