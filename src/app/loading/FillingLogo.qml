pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui

// The logo on a disc. It takes on its colours from the bottom up as `fill` goes from 0 to 1.
Item {
    id: logo

    property real fill

    implicitWidth: Theme.largePicture * 2
    implicitHeight: implicitWidth
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.Get("Loading")

    Repeater {
        model: [{ share: 1, opacity: 0.08 }, { share: 0.84, opacity: 0.12 }]

        Rectangle {
            required property var modelData

            anchors.centerIn: parent
            width: logo.width * modelData.share
            height: width
            radius: width / 2
            color: Theme.primary
            opacity: modelData.opacity
        }
    }

    Art {
        id: ghost

        anchors.centerIn: parent
        name: "logo"
        size: logo.width * 0.72
        opacity: 0.22
    }
    Item {
        anchors { left: ghost.left; right: ghost.right; bottom: ghost.bottom }
        height: ghost.height * logo.fill
        clip: true

        Art { anchors.bottom: parent.bottom; name: ghost.name; size: ghost.size }
    }
}
