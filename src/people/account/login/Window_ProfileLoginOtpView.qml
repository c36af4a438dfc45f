import QtQuick
import Pimora.Ui
import Pimora.People

// The code sent by text message for a login. A message that arrives is submitted at once.
Page {
    id: view

    required property Window_ProfileLoginOtp controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property LoginForm form: view.panel.login

    titleKey: "Login_Title"
    backName: "backFromLoginOtpBtn"
    onBackClicked: view.controller.Back()

    OtpBlock {
        fieldName: "loginOtpInput"
        code: view.form.loginOtpInput
        phone: view.panel.registration.codeSentTo
        countdown: view.form.loginResentTimerText
        resendShown: view.form.loginResendOtpBtnShown
        resendName: "loginResendOtpBtn"
        timerName: "loginResentTimerText"
        onEdited: text => view.form.loginOtpInput = text
        onSubmitted: view.panel.LoginSubmitOtpBtnClicked()
        onResendClicked: view.panel.LoginResendOtpBtnClicked()
    }
    PrimaryButton {
        objectName: "loginSubmitOtpBtn"
        textKey: "Login"
        glyph: "login"
        onClicked: view.panel.LoginSubmitOtpBtnClicked()
    }
    Spacer {}
}
