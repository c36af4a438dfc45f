pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The map's picture at its own shape, as large as the place allows, with a spot at each of its places.
Item {
    id: holder

    required property MapPanel map
    // The prizes whose arrival their counter has bounced for.
    property int piecesSeen: 0
    property int shovelsSeen: 0
    readonly property alias board: board

    implicitHeight: width * 4 / 3

    Item {
        id: board

        anchors.centerIn: parent
        width: Math.min(holder.width, holder.height * 3 / 4)
        height: width * 4 / 3

        RemotePicture {
            objectName: "mapBackground"
            anchors.fill: parent
            path: holder.map.background
            size: parent.width
            radius: Theme.cardRadius
            fillMode: PictureItem.Stretch
            placeholderGlyph: "map"
        }
        RemotePicture {
            objectName: "spotsParent"
            anchors.fill: parent
            path: holder.map.spotsLayer
            size: parent.width
            fillMode: PictureItem.Stretch
            placeholderGlyph: ""
        }
        // Only the places that the map has a spot for: until its record comes, and on most maps, many are empty.
        Repeater {
            model: holder.map.spotCount

            delegate: ZurSpot {
                required property int index

                objectName: "spot" + index
                spot: holder.map.SpotAt(index)
                busy: holder.map.isDigging
                size: board.width * 0.16
                x: spot.place.x * board.width - width / 2
                y: spot.place.y * board.height - height / 2
            }
        }
    }
}
