pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Pimora.Ui
import Pimora.Progression

// The wheel of fortune's eight prizes on their slices, under a pointer at the top. Slot i faces the pointer when the
// wheel has turned 45 × i degrees, so the slots run round the other way.
Item {
    id: wheel

    required property WheelOfFortunePanel controller
    readonly property real radius: width / 2
    readonly property list<color> slices: [Theme.reward, Theme.primary, Theme.success, Theme.danger]

    implicitWidth: Theme.popupWidth - 2 * Theme.pageMargin
    implicitHeight: width

    // The turning ground: the slices and their rim. Slot i's slice is centred on -45 × i degrees from the top.
    Item {
        objectName: "rotatorBg"
        anchors.fill: parent
        rotation: wheel.controller.rotation

        // Made anew each time the wheel shows. A shape of Qt's tells a new node of the scene graph from the one that it
        // drew into before by the address alone: when its view comes back into the window and the new node takes the
        // old one's address, the shape writes its path into a node that has no room for it, and the app goes down.
        Repeater {
            model: wheel.visible ? 8 : 0

            Shape {
                id: slice

                required property int index

                anchors.fill: parent
                antialiasing: true

                ShapePath {
                    strokeColor: Theme.white
                    strokeWidth: Theme.stroke
                    fillColor: wheel.slices[slice.index % wheel.slices.length]
                    startX: wheel.radius
                    startY: wheel.radius

                    PathAngleArc {
                        centerX: wheel.radius
                        centerY: wheel.radius
                        radiusX: wheel.radius - Theme.lip
                        radiusY: radiusX
                        startAngle: -90 - 45 * slice.index - 22.5
                        sweepAngle: 45
                        moveToStart: false
                    }
                    PathLine { x: wheel.radius; y: wheel.radius }
                }
            }
        }
        Rounded {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            borderColor: Theme.rewardLip
            borderWidth: Theme.lip
        }
    }

    // The prizes on their slices' outer halves. An amount turns back against the wheel, so that it reads upright
    // wherever its slice is: upside down, 80 would pass for 70.
    Item {
        objectName: "rotator"
        anchors.fill: parent
        rotation: wheel.controller.rotation

        Repeater {
            model: wheel.controller.prizes.length

            Item {
                id: slot

                required property int index
                readonly property var modelData: wheel.controller.prizes[index]

                objectName: "slot" + index
                width: wheel.radius * 0.46
                height: wheel.radius * 0.56
                x: wheel.radius - width / 2
                y: wheel.radius * 0.12
                transform: Rotation {
                    origin.x: slot.width / 2
                    origin.y: wheel.radius * 0.88
                    angle: -45 * slot.index
                }

                Art {
                    objectName: "rewardImages"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    name: slot.modelData.art
                    size: Theme.largeIcon
                    visible: name !== ""
                }
                TitleLabel {
                    objectName: "rewardTexts"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.largeIcon }
                    width: slot.width
                    centered: true
                    lines: 1
                    outlineIndex: 1
                    color: Theme.white
                    text: slot.modelData.amount
                    rotation: 45 * slot.index - wheel.controller.rotation
                }
            }
        }
    }

    // The hub and the pointer stay still.
    Rounded {
        anchors.centerIn: parent
        width: wheel.radius * 0.3
        height: width
        radius: width / 2
        color: Theme.reward
        borderColor: Theme.rewardLip
        borderWidth: Theme.stroke * 2

        Art { anchors.centerIn: parent; name: "star"; size: parent.width * 0.6 }
    }
    Glyph {
        objectName: "pointer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -size * 0.45 }
        name: "arrow_drop_down"
        size: Theme.largeIcon * 1.6
        color: Theme.danger
    }
}
