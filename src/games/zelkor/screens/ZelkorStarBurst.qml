pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui

// Stars that fly apart from a point, more and further for each step of `strength` from 0.
Item {
    id: burst

    property int strength
    property real progress

    function play(withStrength: int) {
        strength = withStrength
        flight.restart()
    }

    visible: flight.running

    NumberAnimation {
        id: flight

        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: Theme.spinDuration + Theme.popDuration
        easing.type: Easing.OutCubic
    }

    Repeater {
        id: sparks

        model: burst.visible ? 5 + 4 * burst.strength : 0

        Art {
            required property int index
            readonly property real angle: 2 * Math.PI * index / Math.max(1, sparks.count)
            readonly property real reach: (Theme.largeIcon + Theme.smallIcon * burst.strength) * (index % 2 ? 0.65 : 1)

            x: reach * burst.progress * Math.sin(angle) - width / 2
            y: -reach * burst.progress * Math.cos(angle) - height / 2
            size: index % 2 ? Theme.wideGap : Theme.smallIcon
            name: "star"
            rotation: 180 * burst.progress
            opacity: Math.min(1, 6 * (1 - burst.progress))
        }
    }
}
