import QtQuick
import Pimora.Ui
import Pimora.People

// Sign-up by user name and password, with a friend's invite code if there is one.
Page {
    id: view

    required property Window_ProfileRegUserPass controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property RegistrationForm form: view.panel.registration

    titleKey: "Register_Title"
    backName: "backFromUserPassBtn"
    onBackClicked: view.panel.BackFromUserPassBtnClicked()

    HeadingLabel { textKey: "Register_Username_Heading"; centered: true }
    Label { textKey: "Least3letters"; color: Theme.mutedText; centered: true }
    TextField {
        objectName: "userInput"
        placeholderKey: "Username_Placeholder"
        glyph: "person"
        maximumLength: 24
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
        text: view.form.userInput
        onTextChanged: view.form.userInput = text
    }
    TextField {
        objectName: "passInput"
        placeholderKey: "Password_Placeholder"
        glyph: "lock"
        password: true
        maximumLength: 64
        inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        text: view.form.passInput
        onTextChanged: view.form.passInput = text
    }
    TextField {
        objectName: "inviteCodeInput"
        placeholderKey: "Invite_Code_Placeholder"
        glyph: "redeem"
        maximumLength: 16
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
        text: view.form.inviteCodeInput
        onTextChanged: view.form.inviteCodeInput = text
    }
    PrimaryButton {
        objectName: "submitUserPassBtn"
        textKey: "Register"
        glyph: "how_to_reg"
        onClicked: view.panel.SubmitUserPassBtnClicked()
    }
    Spacer {}
}
