import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The code that was mailed to the new address.
Page {
    id: view

    required property Window_ProfileChangeEmailCode controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property AccountSettingsForm form: view.panel.account

    titleKey: "Account_EmailCode"
    backName: "backFromEmailTokenPanelBtn"
    onBackClicked: view.panel.backFromEmailTokenPanelClicked()

    Glyph { name: "mark_email_unread"; size: Theme.largePicture; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
    Label { text: Texts.Get("Account_EmailCode_Hint", [view.form.emailInput]); color: Theme.mutedText; centered: true }
    TextField {
        objectName: "emailTokenInput"
        placeholderKey: "Code_Placeholder"
        glyph: "pin"
        maximumLength: 10
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        validator: RegularExpressionValidator { regularExpression: /[0-9۰-۹٠-٩]*/ }
        text: view.form.emailTokenInput
        onTextChanged: view.form.emailTokenInput = text
        onAccepted: view.panel.SubmitEmailTokenClicked()
    }
    PrimaryButton {
        objectName: "submitEmailTokenBtn"
        textKey: "Confirm"
        glyph: "check"
        onClicked: view.panel.SubmitEmailTokenClicked()
    }
    Spacer {}
}
