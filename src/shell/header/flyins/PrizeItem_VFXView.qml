pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell

Item {
    id: view

    required property PrizeItem_VFX controller
    readonly property bool flying: visible && !controller.reachedTarget

    Item {
        objectName: "prize"
        x: view.controller.position.x
        y: view.controller.position.y

        Art {
            id: icon

            x: -size / 2
            y: -size / 2
            size: Theme.largeIcon
            name: view.controller.art
            scale: view.controller.iconScale

            SequentialAnimation on rotation {
                running: view.flying
                loops: Animation.Infinite

                NumberAnimation { to: 18; duration: Theme.spinDuration / 3; easing.type: Easing.InOutSine }
                NumberAnimation { to: -18; duration: Theme.spinDuration / 3; easing.type: Easing.InOutSine }
            }
        }

        // Sparks fly off as the icon shrinks into its target.
        Repeater {
            id: sparks

            model: view.controller.reachedTarget && view.controller.iconScale > 0 ? 6 : 0

            Rectangle {
                required property int index
                readonly property real angle: 2 * Math.PI * (index + 0.5) / sparks.count
                readonly property real reach: icon.size * (1.1 - 0.7 * view.controller.iconScale)

                x: reach * Math.cos(angle) - width / 2
                y: reach * Math.sin(angle) - width / 2
                width: Theme.gap
                height: width
                radius: Theme.stroke
                rotation: 45
                scale: view.controller.iconScale
                color: Theme.reward
            }
        }
    }
}
