pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui

// Three hopping dots. They move only while they can be seen.
Item {
    id: spinner

    property real size: Theme.touchTarget
    property list<color> colors: [Theme.primary, Theme.reward, Theme.danger]
    property real phase

    implicitWidth: size
    implicitHeight: size / 2
    Accessible.role: Accessible.Animation
    Accessible.name: Texts.Get("Loading")

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: Theme.spinDuration
        loops: Animation.Infinite
        running: spinner.visible && Theme.onScreen
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real hop: Math.max(0, Math.sin(2 * Math.PI * (spinner.phase + (2 - index) / 7)))

            x: index * (spinner.width - width) / 2
            y: (spinner.height - height) * (1 - hop)
            width: spinner.size / 4
            height: width
            // A list's spinner hides once it has rows, and the software renderer draws a rounded rectangle's corners
            // even then.
            radius: visible ? width / 2 : 0
            color: spinner.colors[index]
        }
    }
}
