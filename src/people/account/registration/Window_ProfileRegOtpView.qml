import QtQuick
import Pimora.Ui
import Pimora.People

// The code sent by text message for a sign-up. A message that arrives fills it in by itself.
Page {
    id: view

    required property Window_ProfileRegOtp controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property RegistrationForm form: view.panel.registration

    titleKey: "Register_Title"
    backName: "backFromOtpBtn"
    onBackClicked: view.panel.BackFromOtpBtnClicked()

    OtpBlock {
        fieldName: "otpInput"
        code: view.form.otpInput
        phone: view.form.codeSentTo
        countdown: view.form.resentTimerText
        resendShown: view.form.resendOtpBtnShown
        resendName: "resendOtpBtn"
        timerName: "resentTimerText"
        onEdited: text => view.form.otpInput = text
        onSubmitted: view.panel.SubmitOtpBtnClicked()
        onResendClicked: view.panel.ResendOtpBtnClicked()
    }
    CaptionLabel {
        objectName: "cancelAutofillText"
        textKey: "Code_Autofill_Hint"
        color: Theme.mutedText
        centered: true
        visible: view.form.cancelAutofillTextShown
    }
    PrimaryButton {
        objectName: "submitOtpBtn"
        textKey: "Confirm"
        glyph: "check"
        visible: view.form.submitOtpBtnShown
        onClicked: view.panel.SubmitOtpBtnClicked()
    }
    Spacer {}
}
