import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pimora.Ui

// One line to type in. Its placeholder is also its accessible name.
T.TextField {
    id: field

    property string placeholderKey
    property string glyph
    property bool password: false
    readonly property real startPadding: Theme.wideGap + (glyph ? Theme.titleSize + Theme.gap : 0)

    implicitWidth: Theme.largePicture
    implicitHeight: Theme.touchTarget
    leftPadding: Theme.rtl ? Theme.wideGap : startPadding
    rightPadding: Theme.rtl ? startPadding : Theme.wideGap
    placeholderText: Texts.Get(placeholderKey)
    echoMode: password ? TextInput.Password : TextInput.Normal
    color: Theme.text
    selectionColor: Theme.primary
    selectedTextColor: Theme.accentText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Accessible.name: placeholderText
    // A hidden field that kept the focus would go on blinking and taking keys.
    onVisibleChanged: if (!visible) focus = false

    background: FieldFrame {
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
}
