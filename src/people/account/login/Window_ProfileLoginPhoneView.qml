import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// Log in to an account registered before, by the code sent to its phone.
Page {
    id: view

    required property Window_ProfileLoginPhone controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property LoginForm form: view.panel.login

    titleKey: "Login_Title"
    backName: "backFromLoginPhonePanelBtn"
    onBackClicked: view.controller.Back()

    Art { name: "logo"; size: Theme.largePicture; Layout.alignment: Qt.AlignHCenter }
    HeadingLabel { textKey: "Login_Phone_Heading"; centered: true }
    Label { textKey: "Login_Phone_Hint"; color: Theme.mutedText; centered: true }
    TextField {
        objectName: "loginPhoneInput"
        placeholderKey: "Phone_Placeholder"
        glyph: "smartphone"
        maximumLength: 11
        inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
        validator: RegularExpressionValidator { regularExpression: /[0-9۰-۹٠-٩]*/ }
        text: view.form.loginPhoneInput
        onTextChanged: view.form.loginPhoneInput = text
        onAccepted: view.panel.LoginSubmitPhoneBtnClicked()
    }
    PrimaryButton {
        objectName: "loginSubmitPhoneBtn"
        textKey: "Send_Code"
        glyph: "sms"
        onClicked: view.panel.LoginSubmitPhoneBtnClicked()
    }
    Divider {}
    QuietButton {
        objectName: "signInWithGoogleBtnInLoginPanel"
        textKey: "Google_SignIn"
        glyph: "account_circle"
        visible: view.panel.account.googleShown
        onClicked: view.panel.LoginWithGoogle()
    }
    QuietButton {
        objectName: "loginUserPassBtn"
        textKey: "Login_With_Username"
        glyph: "person"
        visible: view.panel.registerWithUserStatus
        onClicked: view.panel.LoginGotoUserPassPageBtnClicked()
    }
    Spacer {}
}
