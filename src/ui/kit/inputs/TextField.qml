import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// One line to type in. Its placeholder is also its accessible name.
//
// A plain text input in a frame: the control templates would cost their whole module's memory for one field.
FocusScope {
    id: field

    property string placeholderKey
    property string placeholderText: Texts.Get(placeholderKey)
    property string glyph
    property bool password: false
    property alias text: input.text
    property alias font: input.font
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property alias horizontalAlignment: input.horizontalAlignment
    readonly property alias length: input.length
    readonly property alias preeditText: input.preeditText
    readonly property alias acceptableInput: input.acceptableInput
    readonly property real startPadding: Theme.wideGap + (glyph ? Theme.titleSize + Theme.gap : 0)

    signal accepted
    signal textEdited

    function selectAll() { input.selectAll() }

    implicitWidth: Theme.largePicture
    implicitHeight: Theme.touchTarget
    activeFocusOnTab: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
    // A hidden field that kept the focus would go on blinking and taking keys.
    onVisibleChanged: if (!visible) focus = false

    FieldFrame {
        anchors.fill: parent
        focused: field.activeFocus

        Glyph {
            anchors { left: parent.left; leftMargin: Theme.wideGap; verticalCenter: parent.verticalCenter }
            name: field.glyph
            size: Theme.titleSize
            color: field.activeFocus ? Theme.primary : Theme.mutedText
        }
        Label {
            anchors { fill: parent; leftMargin: field.startPadding; rightMargin: Theme.wideGap }
            text: field.placeholderText
            lines: 1
            centered: field.horizontalAlignment === TextInput.AlignHCenter
            color: Theme.mutedText
            visible: field.length === 0 && field.preeditText === ""
        }
    }

    TextInput {
        id: input

        anchors.fill: parent
        focus: true
        clip: true
        leftPadding: Theme.rtl ? Theme.wideGap : field.startPadding
        rightPadding: Theme.rtl ? field.startPadding : Theme.wideGap
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        color: Theme.text
        selectionColor: Theme.primary
        selectedTextColor: Theme.accentText
        selectByMouse: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        onAccepted: field.accepted()
        onTextEdited: field.textEdited()
    }
}
