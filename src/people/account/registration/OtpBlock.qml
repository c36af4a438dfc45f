import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// What both code pages show: whom the code went to, the field, and the countdown until it can be sent again.
ColumnLayout {
    id: block

    property string fieldName
    property string code
    property string phone
    property string countdown
    property bool resendShown
    property string resendName
    property string timerName

    signal edited(string text)
    signal submitted
    signal resendClicked

    spacing: Theme.gap
    Layout.fillWidth: true

    Glyph { name: "sms"; size: Theme.largePicture; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
    HeadingLabel { textKey: "Code_Title"; values: [Texts.Digits(block.phone)]; centered: true }
    TextField {
        objectName: block.fieldName
        placeholderKey: "Code_Placeholder"
        glyph: "pin"
        horizontalAlignment: TextInput.AlignHCenter
        maximumLength: 8
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        font.pixelSize: Theme.titleSize
        font.letterSpacing: Theme.tinyGap
        text: block.code
        onTextChanged: if (text !== block.code) block.edited(text)
        onAccepted: block.submitted()
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Label {
            objectName: block.timerName
            textKey: "Code_Resend_In"
            values: [Texts.Digits(block.countdown)]
            color: Theme.mutedText
            visible: !block.resendShown
            Layout.fillWidth: false
        }
        LinkButton {
            objectName: block.resendName
            textKey: "Code_Resend"
            visible: block.resendShown
            onClicked: block.resendClicked()
        }
    }
}
