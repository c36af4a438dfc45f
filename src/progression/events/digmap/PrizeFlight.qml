import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// A prize on its way from where it was won to its counter: a punch, one arc, and it shrinks into the counter.
Item {
    id: flight

    required property DNA_PrizeItem_VFX prize
    // What `from` is measured across, and what the prize flies to; both lie under the flight's parent.
    required property Item host
    required property Item target
    property real progress
    property point start
    property point end

    readonly property real side: Theme.largeIcon

    objectName: "prizeFlight"
    width: side
    height: side
    x: start.x + (end.x - start.x) * progress - width / 2
    y: start.y + (end.y - start.y) * progress - height / 2 - (prize?.arcHeight ?? 0) * Theme.picture * 4 * progress * (1 - progress)

    Component.onCompleted: {
        if (!prize)
            return
        const board = host.board ? host.board : host
        start = board.mapToItem(parent, prize.from.x * board.width, prize.from.y * board.height)
        end = target.mapToItem(parent, target.width / 2, target.height / 2)
    }

    NumberAnimation on progress {
        running: flight.prize?.flying ?? false
        from: 0
        to: 1
        duration: (flight.prize?.flightSeconds ?? 1) * 1000
        easing.type: Easing.InCubic
    }

    Item {
        id: icon

        anchors.fill: parent
        NumberAnimation {
            running: flight.prize?.reachedTarget ?? false
            target: icon
            property: "scale"
            to: 0
            duration: 350
            easing.type: Easing.InOutQuad
        }
        SequentialAnimation {
            running: !(flight.prize?.flying ?? true)

            NumberAnimation { target: icon; property: "scale"; to: 1.6; duration: 120 }
            NumberAnimation { target: icon; property: "scale"; to: 1; duration: 230; easing.type: Easing.OutElastic }
        }

        Glyph {
            anchors.centerIn: parent
            visible: flight.prize?.isShovel ?? false
            name: "hardware"
            color: Theme.primary
            size: flight.side
        }
        RemotePicture {
            anchors.fill: parent
            visible: !(flight.prize?.isShovel ?? true)
            path: flight.prize?.icon ?? ""
            size: flight.side
            placeholderGlyph: "extension"
        }
    }
}
