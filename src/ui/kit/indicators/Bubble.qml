import QtQuick

// A short notice that floats over the screen and takes no taps. It is as wide as its text, within its parent.
Rectangle {
    id: bubble

    property alias text: label.text

    width: label.width + 2 * Theme.pageMargin
    height: label.height + 2 * Theme.gap
    radius: Theme.popupRadius
    color: Theme.text
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Label {
        id: label

        objectName: "contentText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bubble.parent.width - 4 * Theme.pageMargin)
        color: Theme.background
        lines: 4
        centered: true
    }
}
