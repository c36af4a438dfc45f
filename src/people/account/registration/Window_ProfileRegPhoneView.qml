import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// Sign-up by phone: the number that a code is sent to, and the other ways in.
Page {
    id: view

    required property Window_ProfileRegPhone controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property RegistrationForm form: view.panel.registration

    titleKey: "Register_Title"
    backName: "backFromPhonePanelBtn"
    onBackClicked: view.controller.Back()

    Art { name: "logo"; size: Theme.largePicture; Layout.alignment: Qt.AlignHCenter }
    HeadingLabel { textKey: "Register_Phone_Heading"; centered: true }
    Label { textKey: "Register_Phone_Hint"; color: Theme.mutedText; centered: true }
    TextField {
        objectName: "phoneInput"
        placeholderKey: "Phone_Placeholder"
        glyph: "smartphone"
        maximumLength: 11
        inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
        validator: RegularExpressionValidator { regularExpression: /[0-9۰-۹٠-٩]*/ }
        text: view.form.phoneInput
        onTextChanged: view.form.phoneInput = text
        onAccepted: view.panel.SubmitPhoneBtnClicked()
    }
    PrimaryButton {
        objectName: "submitPhoneBtn"
        textKey: "Send_Code"
        glyph: "sms"
        onClicked: view.panel.SubmitPhoneBtnClicked()
    }
    Divider {}
    QuietButton {
        objectName: "signInWithGoogleBtnInRegisterPanel"
        textKey: "Google_SignIn"
        glyph: "account_circle"
        visible: view.panel.account.googleShown
        onClicked: view.panel.LoginWithGoogle()
    }
    QuietButton {
        objectName: "userPassBtn"
        textKey: "Register_With_Username"
        glyph: "person"
        visible: view.panel.registerWithUserStatus
        onClicked: view.panel.GotoUserPassPageBtnClicked()
    }
    LinkButton {
        objectName: "privacyBtn"
        textKey: "Privacy_Policy"
        Layout.alignment: Qt.AlignHCenter
        onClicked: view.panel.PrivacyClicked()
    }
    Spacer {}
}
