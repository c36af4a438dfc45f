pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pimora.Ui
import Pimora.Lobby

Item {
    id: view

    required property TutuorialPhaseBase controller
    readonly property bool hasHole: controller.mask.width > 0
    readonly property real rim: hasHole ? Theme.gap : 0

    Item {
        anchors.fill: parent
        visible: !view.controller.yieldsToGame

        Item {
            id: hole

            readonly property real radius: Math.min(Theme.popupRadius, width / 2, height / 2)

            objectName: "mask"
            x: view.controller.mask.x - view.rim
            y: view.controller.mask.y - view.rim
            width: view.controller.mask.width + 2 * view.rim
            height: view.controller.mask.height + 2 * view.rim
        }
        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: "transparent"
                fillColor: Qt.alpha(Theme.scrim, Theme.popupDim)

                PathSvg {
                    readonly property real r: hole.radius
                    readonly property real across: hole.width - 2 * r
                    readonly property real down: hole.height - 2 * r
                    readonly property string arc: `a${r} ${r} 0 0 1`

                    path: `M0 0H${view.width}V${view.height}H0z` + (view.hasHole
                        ? `M${hole.x + r} ${hole.y}h${across}${arc} ${r} ${r}v${down}${arc} ${-r} ${r}`
                          + `h${-across}${arc} ${-r} ${-r}v${-down}${arc} ${r} ${-r}z` : "")
                }
            }
        }
        TapBlocker { visible: view.controller.catchesTouches }
        // Above, below, before and after the hole, for a step that may only be taken up through it.
        Repeater {
            model: view.controller.catchesTouchesAroundMask ? 4 : 0

            Item {
                id: strip

                required property int index

                x: strip.index === 3 ? hole.x + hole.width : 0
                y: strip.index === 0 ? 0 : strip.index === 1 ? hole.y + hole.height : hole.y
                width: Math.max(0, strip.index < 2 ? view.width : strip.index === 2 ? hole.x : view.width - hole.x - hole.width)
                height: Math.max(0, strip.index === 0 ? hole.y
                                                      : strip.index === 1 ? view.height - hole.y - hole.height : hole.height)

                TapBlocker {}
            }
        }
        TutorialMaskBorder {
            objectName: "maskBorder"
            anchors { fill: hole; margins: -Theme.stroke }
            radius: hole.radius + Theme.stroke
            visible: view.hasHole && view.controller.showsBorder
        }

        Card {
            id: box

            readonly property real below: hole.y + hole.height + Theme.smallPicture
            readonly property real above: hole.y - height - Theme.smallPicture
            readonly property real lowest: view.height - height - Theme.footerHeight - Theme.pageMargin

            objectName: "descrptionBox"
            anchors.horizontalCenter: parent.horizontalCenter
            y: !view.hasHole ? lowest : below <= lowest ? below : above >= Theme.pageMargin ? above : lowest
            width: Theme.popupWidth
            scale: view.controller.boxScale
            visible: view.controller.descriptionText !== ""

            RowLayout {
                spacing: Theme.wideGap

                Art { name: "logo"; size: Theme.touchTarget }
                Label { objectName: "descriptionText"; text: view.controller.descriptionText }
            }
            PrimaryButton {
                objectName: "okButton"
                text: view.controller.descriptionButtonText
                color: view.controller.okButtonColor.valid ? view.controller.okButtonColor : Theme.primary
                textColor: view.controller.okButtonTextColor.valid ? view.controller.okButtonTextColor
                                                                    : Theme.accentText
                visible: view.controller.showsOkButton
                onClicked: view.controller.OkButtonClicked()
            }
        }

        // It comes from below, unless the hole lies at the foot of the screen.
        Art {
            id: hand

            readonly property real middle: hole.y + hole.height / 2
            readonly property bool fromAbove: middle + size + Theme.pageMargin > view.height
            property real distance

            objectName: "hand"
            name: "hand"
            size: Theme.footerHeight
            x: hole.x + (hole.width - size) / 2
            y: fromAbove ? middle - size - distance : middle + distance
            rotation: fromAbove ? 180 : 0
            visible: view.hasHole && view.controller.showsHand

            SequentialAnimation on distance {
                loops: Animation.Infinite
                running: hand.visible && Theme.onScreen

                NumberAnimation { to: Theme.pageMargin; duration: Theme.pointDuration; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: Theme.pointDuration; easing.type: Easing.InQuad }
            }
        }
    }
}
