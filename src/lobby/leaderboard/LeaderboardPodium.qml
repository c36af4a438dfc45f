pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

// A board's first three on their steps, with the winner in the middle.
Rectangle {
    id: podium

    required property LeaderboardModel board

    implicitHeight: 3 * Theme.picture
    radius: Theme.cardRadius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.brand }
        GradientStop { position: 0.55; color: Theme.stage }
    }

    Art {
        anchors.fill: parent
        name: "confetti"
        opacity: 0.3
    }
    RowLayout {
        id: steps

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: Theme.tinyGap

        Repeater {
            model: [1, 0, 2]

            PodiumPlace {
                required property int modelData

                objectName: "podium" + (modelData + 1)
                place: modelData
                item: podium.board.podium[modelData] ?? null
            }
        }
    }
}
