import QtQuick
import QtQuick.Layouts

// A value, which is its child, between a minus and a plus. Its owner does the stepping.
RowLayout {
    id: stepper

    default property alias value: well.data
    property alias canLower: lower.enabled
    property alias canRaise: raise.enabled
    property alias lowerName: lower.objectName
    property alias raiseName: raise.objectName

    signal stepped(bool up)

    spacing: 0
    Layout.fillWidth: false

    IconButton { id: lower; glyph: "remove"; textKey: "Stepper_Lower"; onClicked: stepper.stepped(false) }
    Rectangle {
        implicitWidth: Theme.picture
        implicitHeight: Theme.largeIcon + Theme.gap
        radius: Theme.cardRadius
        color: Theme.well

        RowLayout { id: well; anchors.centerIn: parent; spacing: Theme.tinyGap }
    }
    IconButton { id: raise; glyph: "add"; textKey: "Stepper_Raise"; onClicked: stepper.stepped(true) }
}
