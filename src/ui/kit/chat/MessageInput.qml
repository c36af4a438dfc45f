import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pimora.Ui

// The line in which a chat message is written. Enter sends it. The placeholder says why nobody can write, when that
// is so, and may then need the smaller type.
T.TextField {
    id: field

    property bool smallPlaceholder: false
    property color fieldColor: Theme.surface
    property color placeholderColor: Theme.mutedText

    implicitWidth: Theme.largePicture
    implicitHeight: Theme.touchTarget
    leftPadding: Theme.wideGap
    rightPadding: Theme.wideGap
    color: Theme.text
    selectionColor: Theme.primary
    selectedTextColor: Theme.accentText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    maximumLength: 400
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Accessible.name: placeholderText
    onVisibleChanged: if (!visible) focus = false

    background: Rectangle {
        radius: height / 2
        color: field.fieldColor
        border.color: field.activeFocus ? Theme.primary : Theme.outline
        border.width: Theme.stroke

        Label {
            objectName: "placeholderLabel"
            anchors { fill: parent; leftMargin: Theme.wideGap; rightMargin: Theme.wideGap }
            text: field.placeholderText
            lines: 1
            color: field.placeholderColor
            font.pixelSize: field.smallPlaceholder ? Theme.chatNoticeSize : Theme.bodySize
            fit: Text.HorizontalFit
            minimumPixelSize: field.smallPlaceholder ? Theme.chatNoticeSize : Theme.captionSize
            visible: field.length === 0 && field.preeditText === ""
        }
    }
}
