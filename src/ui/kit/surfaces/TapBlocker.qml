import QtQuick

// Keeps taps, drags and the wheel from whatever lies beneath its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
