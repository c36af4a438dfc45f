import QtQuick

// A day's name between the messages of a chat.
Item {
    id: chip

    property alias text: label.text

    implicitWidth: parent ? parent.width : label.implicitWidth
    implicitHeight: pill.height + 2 * Theme.gap

    Rectangle {
        id: pill

        anchors.centerIn: parent
        width: label.implicitWidth + 2 * Theme.wideGap
        height: label.implicitHeight + Theme.gap
        radius: height / 2
        color: Theme.primarySoft

        CaptionLabel {
            id: label

            anchors.centerIn: parent
            width: implicitWidth
            color: Theme.text
            lines: 1
        }
    }
}
