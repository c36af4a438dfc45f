pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

// The mascot put together from its parts, on a grid of 400 by 400 and looking right.
Item {
    id: figure

    required property Cat cat
    property bool facesLeft: false
    readonly property var parts: cat.images.parts
    // The wings' beat, from -1 to 1, and how far the sparks have flown, from 0 to 1.
    property real beat
    property real spray

    component Part: ImageSetter {
        property var file
        property rect box

        path: file ?? ""
        x: box.x
        y: box.y
        width: box.width
        height: box.height
    }

    width: 400
    height: 400
    transform: Scale { origin.x: figure.width / 2; xScale: figure.facesLeft ? -1 : 1 }

    SequentialAnimation on beat {
        running: figure.visible && (figure.cat.isFlying || figure.cat.isHolding)
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { to: 1; duration: Theme.switchDuration / 2; easing.type: Easing.OutSine }
        NumberAnimation { to: -1; duration: Theme.switchDuration; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: Theme.switchDuration / 2; easing.type: Easing.InSine }
    }
    NumberAnimation on spray {
        running: figure.cat.isFiring
        from: 0
        to: 1
        duration: figure.cat.sprayMilliseconds
        easing.type: Easing.OutCubic
    }

    Item {
        objectName: "body"
        x: figure.cat.lean
        y: figure.beat * 4

        Part { file: figure.parts.wing; box: Qt.rect(10, 150, 160, 130); transformOrigin: Item.BottomRight; rotation: 22 * figure.beat - 6 }
        Part {
            file: figure.parts.wing
            box: Qt.rect(10, 150, 160, 130)
            transformOrigin: Item.BottomRight
            rotation: 22 * figure.beat - 6
            transform: Scale { origin.x: 190; xScale: -1 }
        }
        Part { file: figure.parts.tail; box: Qt.rect(52, 256, 110, 110); transformOrigin: Item.Right; rotation: -8 * figure.beat }
        Part { file: figure.parts.leg; box: Qt.rect(140, 326, 58, 68); transformOrigin: Item.Top; rotation: 10 + 6 * figure.beat }
        Part { file: figure.parts.leg; box: Qt.rect(202, 326, 58, 68); transformOrigin: Item.Top; rotation: -10 - 6 * figure.beat }
        Part { file: figure.parts.body; box: Qt.rect(125, 205, 150, 160) }
        Part { file: figure.parts.arm; box: Qt.rect(124, 240, 44, 84); transformOrigin: Item.Top; rotation: figure.cat.isHolding ? 80 : 25 }
        Part { objectName: "head"; file: figure.parts.head; box: Qt.rect(65, 15, 270, 240) }
        Part { file: figure.parts.eye; box: Qt.rect(128, 122, 52, 62) }
        Part { file: figure.parts.eye; box: Qt.rect(228, 122, 52, 62) }
        Item {
            x: 250
            y: 262
            rotation: figure.cat.isFiring ? -25 : 10

            Behavior on rotation { NumberAnimation { duration: Theme.switchDuration } }

            Part { file: figure.parts.gun; box: Qt.rect(36, -62, 112, 92) }
            Part { file: figure.parts.arm; box: Qt.rect(-32, 0, 44, 84); transformOrigin: Item.Top; rotation: -82 }
            Repeater {
                model: 12

                PictureItem {
                    id: spark

                    required property int index
                    readonly property real heading: (index * 5 % 12 - 6.5) * 0.11
                    readonly property real reach: figure.spray * (260 + index * 42)

                    objectName: "spark"
                    x: 110 + reach * Math.cos(heading)
                    y: -70 + reach * Math.sin(heading)
                    width: 60 + index % 3 * 24
                    height: width
                    rotation: reach
                    opacity: Math.min(1, 8 * (1 - figure.spray))
                    visible: figure.cat.isFiring
                    Component.onCompleted: figure.cat.images.Paint(spark)
                }
            }
        }
    }
}
