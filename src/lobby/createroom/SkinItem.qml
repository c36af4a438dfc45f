import QtQuick
import Pimora.Ui
import Pimora.Shell

// One skin of the table form.
TapArea {
    id: item

    property alias picture: picture.path
    property bool selected: false

    implicitHeight: width + name.height
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Rectangle {
        id: frame

        width: item.width
        height: width
        radius: Theme.cardRadius + Theme.stroke
        color: "transparent"
        border { color: item.selected ? Theme.primary : Theme.outline; width: item.selected ? Theme.lip : Theme.stroke }

        RemotePicture {
            id: picture

            anchors { fill: parent; margins: Theme.lip + Theme.stroke }
            radius: Theme.smallRadius
        }
        Rectangle {
            objectName: "selected"
            anchors { top: parent.top; right: parent.right }
            width: Theme.icon + Theme.lip
            height: width
            radius: width / 2
            color: Theme.primary
            visible: item.selected

            Glyph { anchors.centerIn: parent; name: "check"; size: Theme.smallIcon; color: Theme.accentText }
        }
    }
    CaptionLabel {
        id: name

        objectName: "nameText"
        anchors { left: parent.left; right: parent.right; top: frame.bottom }
        height: Theme.icon
        text: item.text
        lines: 1
        centered: true
        color: item.selected ? Theme.text : Theme.mutedText
        font.bold: item.selected
    }
}
