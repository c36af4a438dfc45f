pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui

// Paper that flutters down for as long as it can be seen.
Item {
    id: confetti

    property real fall
    readonly property list<color> colors: [Theme.reward, Theme.quizRival, Theme.experience, Theme.quizTimerCalm, Theme.quizCardLip]

    NumberAnimation on fall {
        from: 0
        to: 1
        duration: Theme.driftDuration / 4
        loops: Animation.Infinite
        running: confetti.visible && Theme.onScreen
    }

    Repeater {
        model: 40

        // Irrational steps scatter the pieces evenly, with no pattern to see.
        Rectangle {
            required property int index
            readonly property real way: (confetti.fall + index * index * Math.SQRT2) % 1

            x: confetti.width * (index * Math.SQRT1_2 % 1) + Theme.wideGap * Math.sin(9 * way + index)
            y: confetti.height * 0.6 * way - height
            width: Theme.gap * (0.4 + 0.6 * Math.abs(Math.cos(14 * way + index)))
            height: Theme.wideGap
            radius: Theme.stroke
            rotation: 540 * way + 40 * index
            color: confetti.colors[index % confetti.colors.length]
            opacity: Math.min(1, 4 * (1 - way))
            antialiasing: true
        }
    }
}
