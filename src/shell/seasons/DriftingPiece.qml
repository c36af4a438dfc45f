import QtQuick
import Pimora.Ui

// A petal, seed, flake or leaf that sways down its parent for ever. Its index gives it a lane and a pace of its own.
Art {
    id: root

    required property int index
    required property string season
    // Multiples of an irrational number spread evenly, and never line up.
    readonly property real lane: (0.07 + index * 0.618) % 1
    readonly property real start: (0.13 + index * 0.414) % 1
    property real turn
    readonly property real fall: (start + turn) % 1
    readonly property real sway: Math.sin((3 * fall + lane) * 2 * Math.PI)

    name: `seasons/${season}-${index % 2 + 1}`
    size: Theme.smallIcon + index % 3 * Theme.tinyGap
    x: lane * (parent.width - width) + sway * Theme.wideGap
    y: fall * (parent.height - height)
    rotation: 360 * lane + 30 * sway
    opacity: 0.7 * Math.min(1, 10 * fall, 10 * (1 - fall))

    NumberAnimation on turn {
        from: 0
        to: 1
        duration: Theme.driftDuration * (1 + root.index % 4 / 6)
        loops: Animation.Infinite
        running: root.visible && Theme.onScreen
    }
}
