import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pimora.Ui

// Several lines to type in. It grows with its text, so it belongs in a pop-up or a ScrollColumn.
T.TextArea {
    id: field

    property string placeholderKey
    property real minimumHeight: Theme.largePicture

    implicitWidth: Theme.largePicture
    implicitHeight: Math.max(minimumHeight, contentHeight + topPadding + bottomPadding)
    padding: Theme.wideGap
    placeholderText: Texts.Get(placeholderKey)
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Theme.text
    selectionColor: Theme.primary
    selectedTextColor: Theme.accentText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    horizontalAlignment: TextEdit.AlignLeft
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Accessible.name: placeholderText
    onVisibleChanged: if (!visible) focus = false

    background: FieldFrame {
        focused: field.activeFocus

        Label {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: field.padding }
            text: field.placeholderText
            color: Theme.mutedText
            visible: field.length === 0 && field.preeditText === ""
        }
    }
}
