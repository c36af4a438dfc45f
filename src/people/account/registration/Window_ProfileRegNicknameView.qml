import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// After a sign-up: a name that friends will know, and a friend's invite code, which brings a reward to both.
Page {
    id: view

    required property Window_ProfileRegNickname controller
    readonly property UI_RegisterLoginPanel panel: view.controller.panel
    readonly property RegistrationForm form: view.panel.registration

    titleKey: "Nickname_Title"
    backName: "backFromNicknameBtn"
    onBackClicked: view.panel.BackFromNicknameClicked()

    Art { name: "confetti"; size: Theme.largePicture; Layout.alignment: Qt.AlignHCenter }
    HeadingLabel { textKey: "Nickname_Heading"; centered: true }
    Label { textKey: "Nickname_Hint"; color: Theme.mutedText; centered: true }
    TextField {
        objectName: "nicknameInput"
        placeholderKey: "Nickname_Placeholder"
        glyph: "badge"
        maximumLength: 20
        text: view.form.nicknameInput
        onTextChanged: view.form.nicknameInput = text
    }
    TextField {
        objectName: "inviteCodeInOtpInput"
        placeholderKey: "Invite_Code_Placeholder"
        glyph: "redeem"
        maximumLength: 16
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
        text: view.form.inviteCodeInOtpInput
        onTextChanged: view.form.inviteCodeInOtpInput = text
    }
    PrimaryButton {
        objectName: "submitNicknameAndInvitecodeBtn"
        textKey: "Confirm"
        glyph: "check"
        onClicked: view.panel.SubmitNicknameAndInvitecodeClicked()
    }
    Spacer {}
}
