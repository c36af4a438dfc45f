import QtQuick
import Pimora.Ui

// Says that something new waits behind its parent, on whose far top corner it sits.
Rectangle {
    // None for a moment while the item that it marks goes, and its parts with it.
    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    z: 1
    width: 42
    height: width
    // Most dots hide, and the software renderer draws a rounded rectangle's corners even then.
    radius: visible ? width / 2 : 0
    color: Theme.danger
    border.color: Theme.surface
    border.width: Theme.stroke * 1.5
    Accessible.role: Accessible.Indicator
    Accessible.name: Texts.Get("New")
}
