pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell

// A garland under the header, and a few pieces that drift down to the footer. Nothing here takes input.
Item {
    id: root

    required property SpecialTheme controller

    Item {
        id: sky

        anchors { fill: parent; topMargin: Theme.headerHeight; bottomMargin: Theme.footerHeight }

        Repeater {
            model: 9

            DriftingPiece { season: root.controller.season }
        }
        Art {
            objectName: "garland"
            name: `seasons/${root.controller.season}-garland`
            width: sky.width
            height: Theme.largeIcon
            y: -Theme.tinyGap
        }
    }
}
