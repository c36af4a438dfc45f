import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// Log in by user name and password.
Page {
    id: view

    required property Window_ProfileLoginUserPass controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property LoginForm form: view.panel.login

    titleKey: "Login_Title"
    backName: "backFromLoginUserPassBtn"
    onBackClicked: view.controller.Back()

    HeadingLabel { textKey: "Login_Username_Heading"; centered: true }
    TextField {
        objectName: "loginUserInput"
        placeholderKey: "Username_Placeholder"
        glyph: "person"
        maximumLength: 24
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
        text: view.form.loginUserInput
        onTextChanged: view.form.loginUserInput = text
    }
    TextField {
        objectName: "loginPassInput"
        placeholderKey: "Password_Placeholder"
        glyph: "lock"
        password: true
        maximumLength: 64
        inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        text: view.form.loginPassInput
        onTextChanged: view.form.loginPassInput = text
        onAccepted: view.panel.LoginSubmitUserPassBtnClicked()
    }
    PrimaryButton {
        objectName: "loginSubmitUserPassBtn"
        textKey: "Login"
        glyph: "login"
        onClicked: view.panel.LoginSubmitUserPassBtnClicked()
    }
    LinkButton {
        objectName: "loginForgetBtn"
        textKey: "Forgot_Password"
        Layout.alignment: Qt.AlignHCenter
        onClicked: view.panel.LoginForgetBtnClicked()
    }
    Spacer {}
}
