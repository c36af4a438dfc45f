import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// A forgotten password: the account's user name and e-mail address, to which a way back in is mailed.
Page {
    id: view

    required property Window_ProfileLoginForgetPass controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property LoginForm form: view.panel.login

    titleKey: "Forgot_Password"
    backName: "backFromForgetBtn"
    onBackClicked: view.controller.Back()

    Glyph { name: "mark_email_read"; size: Theme.largePicture; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
    Label { textKey: "Forgot_Password_Hint"; color: Theme.mutedText; centered: true }
    TextField {
        objectName: "userInForgetInput"
        placeholderKey: "Username_Placeholder"
        glyph: "person"
        maximumLength: 24
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
        text: view.form.userInForgetInput
        onTextChanged: view.form.userInForgetInput = text
    }
    TextField {
        objectName: "emailInForgetInput"
        placeholderKey: "Email_Placeholder"
        glyph: "email"
        maximumLength: 80
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        text: view.form.emailInForgetInput
        onTextChanged: view.form.emailInForgetInput = text
        onAccepted: view.panel.RequestForgetPassEmailClicked()
    }
    PrimaryButton {
        objectName: "requestForgetPassEmailBtn"
        textKey: "Send_Recovery_Email"
        glyph: "send"
        onClicked: view.panel.RequestForgetPassEmailClicked()
    }
    Spacer {}
}
