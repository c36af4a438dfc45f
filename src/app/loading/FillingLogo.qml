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

    Art { anchors.fill: parent; name: "halo" }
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
