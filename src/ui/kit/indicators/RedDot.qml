import QtQuick
import Pimora.Ui

// Says that something new waits behind its parent, on whose far top corner it sits.
Rectangle {
    anchors.top: parent.top
    anchors.right: parent.right
    z: 1
    width: 42
    height: width
    radius: width / 2
    color: Theme.danger
    border.color: Theme.surface
    border.width: Theme.stroke * 1.5
    Accessible.role: Accessible.Indicator
    Accessible.name: Texts.Get("New")
}
