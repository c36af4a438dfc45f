pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The eight slots on their wheel, under a pointer at the top. Slot i faces the pointer when the wheel has turned
// 45 × i degrees, so the slots run round the other way. Its round grounds are drawn at the screen's size (Rounded): at
// the canvas's, their corners' pictures took half of each opening.
Item {
    id: wheel

    required property UI_MarathonPanel controller
    readonly property real radius: width / 2

    implicitWidth: 900
    implicitHeight: width

    // The turning ground: a rim, alternating slices and the spokes between them.
    Item {
        id: rotatorBg

        objectName: "rotatorBg"
        anchors.fill: parent
        rotation: wheel.controller.rotation

        Rounded {
            anchors.fill: parent
            radius: width / 2
            color: Theme.surface
            borderColor: Theme.rewardLip
            borderWidth: Theme.stroke * 3
        }
        Repeater {
            model: 8

            Rounded {
                id: slice

                required property int index

                x: wheel.radius - width / 2
                y: wheel.radius * 0.12
                width: wheel.radius * 0.62
                height: width
                radius: width / 2
                color: slice.index % 2 ? Theme.primarySoft : Theme.rewardSoft
                transform: Rotation {
                    origin.x: wheel.radius * 0.31
                    origin.y: wheel.radius * 0.88
                    angle: -45 * slice.index
                }
            }
        }
        Repeater {
            model: 8

            Rectangle {
                id: spoke

                required property int index

                x: wheel.radius - width / 2
                y: Theme.stroke * 3
                width: Theme.stroke
                height: wheel.radius - Theme.stroke * 3
                color: Theme.outline
                transform: Rotation {
                    origin.x: Theme.stroke / 2
                    origin.y: wheel.radius - Theme.stroke * 3
                    angle: -45 * spoke.index + 22.5
                }
            }
        }
    }

    // The slots themselves, each upright on its place of the wheel.
    Item {
        id: rotator

        objectName: "rotator"
        anchors.fill: parent
        rotation: wheel.controller.rotation

        // Counted rather than listed, so that new faces change the slots in place instead of making them anew.
        Repeater {
            model: wheel.controller.wheel.length

            Item {
                id: slot

                required property int index
                readonly property var modelData: wheel.controller.wheel[index]
                readonly property int face: modelData.face
                // What a slot shows turns back against the wheel, so that a name, a picture or a sign reads upright
                // wherever the slot is: at the bottom a name would stand on its head.
                readonly property real upright: 45 * index - wheel.controller.rotation

                objectName: "slot" + index
                width: wheel.radius * 0.5
                height: width
                x: wheel.radius - width / 2
                y: wheel.radius * 0.2
                transform: Rotation { origin.x: slot.width / 2; origin.y: wheel.radius * 0.8; angle: -45 * slot.index }

                // Only the face that the slot shows is made: a hidden sign's round ground would have its corners
                // drawn all the same. A face once made is kept, hidden, while a new opening empties the wheel until
                // its detail comes, and shows again with it.
                OnDemand {
                    wanted: slot.face === UI_MarathonPanel.Game
                    kept: true

                    Column {
                        anchors.centerIn: slot
                        spacing: 0
                        rotation: slot.upright

                        RemotePicture {
                            objectName: "gameIcons"
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: slot.width * 0.62
                            radius: Theme.smallRadius
                            path: slot.modelData.icon
                            placeholderGlyph: "videogame_asset"
                        }
                        CaptionLabel {
                            objectName: "itemTexts"
                            // Narrower than the slot, where the wheel's neighbouring slots begin to cover it.
                            width: slot.width * 0.7
                            centered: true
                            lines: 1
                            fit: Text.HorizontalFit
                            minimumPixelSize: 8
                            text: slot.modelData.text
                        }
                    }
                }
                OnDemand {
                    wanted: slot.face === UI_MarathonPanel.TryAgain
                    kept: true

                    Glyph {
                        objectName: "rollAgainItems"
                        anchors.centerIn: slot
                        rotation: slot.upright
                        name: "replay"
                        size: slot.width * 0.6
                        color: Theme.primary
                    }
                }
                OnDemand {
                    wanted: slot.face === UI_MarathonPanel.PlusOne || slot.face === UI_MarathonPanel.MinusOne
                    kept: true

                    Rounded {
                        objectName: slot.face === UI_MarathonPanel.PlusOne ? "plusItems" : "minusItems"
                        anchors.centerIn: slot
                        rotation: slot.upright
                        width: slot.width * 0.7
                        height: width
                        radius: width / 2
                        color: slot.face === UI_MarathonPanel.PlusOne ? Theme.success : Theme.danger

                        Glyph {
                            anchors.centerIn: parent
                            name: slot.face === UI_MarathonPanel.PlusOne ? "exposure_plus_1" : "exposure_neg_1"
                            size: parent.width * 0.6
                            color: Theme.accentText
                        }
                    }
                }
            }
        }
    }

    // The hub and the pointer stay still.
    Rounded {
        anchors.centerIn: parent
        width: wheel.radius * 0.34
        height: width
        radius: width / 2
        color: Theme.reward
        borderColor: Theme.rewardLip
        borderWidth: Theme.stroke * 2

        Art { anchors.centerIn: parent; name: "crown"; size: parent.width * 0.6 }
    }
    Glyph {
        objectName: "pointer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -size * 0.45 }
        name: "arrow_drop_down"
        size: Theme.largeIcon * 1.6
        color: Theme.danger
    }
}
