pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui

// The seconds left, in a ring of marks that go out as the time does.
Rectangle {
    id: dial

    property alias text: seconds.text
    property real share: 1
    property bool done: false
    readonly property int marks: 20
    readonly property color tint: done ? Theme.success : share < 0.25 ? Theme.danger : Theme.primary

    implicitWidth: Theme.picture + Theme.pageMargin
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.surface

    Repeater {
        model: dial.marks

        Item {
            id: mark

            required property int index

            anchors.fill: parent
            rotation: 360 * index / dial.marks

            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.lip * 1.5 }
                width: Theme.lip * 1.5
                height: Theme.wideGap
                radius: width / 2
                color: dial.done || mark.index < dial.share * dial.marks ? dial.tint : Theme.outline
            }
        }
    }
    TitleLabel {
        id: seconds

        objectName: "countDown"
        anchors.centerIn: parent
        color: dial.tint
        font.pixelSize: Theme.displaySize
        visible: !dial.done
        onTextChanged: beat.restart()

        NumberAnimation on scale {
            id: beat

            from: 1.2
            to: 1
            duration: Theme.popDuration
            easing.type: Easing.OutQuad
        }
    }
    Glyph {
        anchors.centerIn: parent
        name: "check"
        size: Theme.smallPicture
        color: dial.tint
        visible: dial.done
    }
}
