pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Games

// A total as stars, which fill in the reading direction. A dot keeps the place of each that is still to come.
Row {
    id: bar

    required property ZelkorAvatarHolder holder

    spacing: Theme.stroke

    Repeater {
        model: bar.holder.starCount

        Item {
            id: place

            required property int index

            width: Theme.smallIcon + Theme.stroke
            height: width

            Rectangle {
                anchors.centerIn: parent
                width: Theme.tinyGap
                height: width
                radius: width / 2
                color: Theme.gloss
                visible: !star.visible
            }
            Art {
                id: star

                readonly property real fill: bar.holder.starsFiller[place.index]

                objectName: "star"
                size: place.width
                name: "star-empty"
                visible: place.index < bar.holder.starsShown

                Item {
                    anchors.left: parent.left
                    width: star.width * star.fill
                    height: star.height
                    clip: true

                    Art {
                        anchors.left: parent.left
                        size: star.size
                        name: "star"
                    }
                }
            }
            ZelkorStarBurst {
                id: burst

                objectName: "starParticle"
                anchors.centerIn: parent
            }
            Connections {
                target: bar.holder

                function onStarBurst(at: int, range: int) {
                    if (at === place.index)
                        burst.play(range)
                }
            }
        }
    }
}
