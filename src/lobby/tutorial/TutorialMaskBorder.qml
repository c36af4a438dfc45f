import QtQuick
import Pimora.Ui

// The ring round the tutorial's hole, with a ripple that draws the eye to it.
Rectangle {
    id: ring

    color: "transparent"
    border { color: Theme.reward; width: Theme.lip }

    Rectangle {
        id: ripple

        property real spread

        anchors { fill: parent; margins: -spread * Theme.gap }
        radius: ring.radius + spread * Theme.gap
        color: "transparent"
        border { color: Theme.reward; width: Theme.stroke * 2 }
        opacity: 1 - spread

        NumberAnimation on spread {
            from: 0
            to: 1
            duration: Theme.spinDuration
            loops: Animation.Infinite
            running: ripple.visible && Theme.onScreen
        }
    }
}
