pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// One spot: the mound to dig, the shovel at work, then what the spot held.
TapArea {
    id: item

    required property ZurSpotItem spot
    property bool busy
    property real size

    visible: spot.present
    width: size
    height: size
    // A dug spot stays as bright as it was; the spot itself ignores what it cannot do.
    pressScale: spot.digEnabled && !busy ? 0.95 : 1
    text: Texts.Get("Zur_Dig")
    onClicked: item.spot.Dig()

    RemotePicture {
        objectName: "digBtn"
        anchors.fill: parent
        visible: !item.spot.rewardShown
        path: item.spot.spotIcon
        size: item.size
        placeholderGlyph: "landscape"
    }

    // What the spot held, made once it shows: a map has up to forty spots, and few are dug.
    OnDemand {
        wanted: item.spot.rewardShown

        Item {
            anchors.fill: parent

            Rectangle {
                anchors.centerIn: parent
                width: item.size * 0.86
                height: width
                radius: width / 2
                color: Theme.surface
                opacity: 0.9
                border.color: item.spot.reward === ZurSpotItem.Piece ? Theme.reward : Theme.outline
                border.width: Theme.stroke
            }
            Item {
                objectName: "rewardImage"
                anchors.fill: parent

                Art {
                    anchors.centerIn: parent
                    visible: item.spot.reward === ZurSpotItem.Coin
                    name: "coin"
                    size: item.size * 0.5
                }
                Glyph {
                    anchors.centerIn: parent
                    visible: item.spot.reward === ZurSpotItem.Shovel
                    name: "hardware"
                    color: Theme.primary
                    size: item.size * 0.5
                }
                Glyph {
                    anchors.centerIn: parent
                    visible: item.spot.reward === ZurSpotItem.Empty
                    name: "close"
                    color: Theme.mutedText
                    size: item.size * 0.4
                }
                RemotePicture {
                    anchors.centerIn: parent
                    visible: item.spot.reward === ZurSpotItem.Piece
                    path: item.spot.piecePicture
                    size: item.size * 0.6
                    placeholderGlyph: "extension"
                }
            }

            CaptionLabel {
                objectName: "amountText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
                visible: item.spot.reward === ZurSpotItem.Coin || item.spot.reward === ZurSpotItem.Shovel
                text: "+" + Texts.Number(item.spot.amount)
                font.bold: true
                outlineIndex: 1
                centered: true
                lines: 1
                Layout.fillWidth: false
            }
        }
    }

    // The dig: a shovel that strikes while earth flies, made only while it does.
    OnDemand {
        wanted: item.spot.digging

        Item {
            objectName: "digVfx"
            anchors.fill: parent
            visible: item.spot.digging

            Glyph {
                id: shovel

                anchors.centerIn: parent
                name: "hardware"
                color: Theme.ink
                size: item.size * 0.6
                transformOrigin: Item.BottomRight

                SequentialAnimation on rotation {
                    running: shovel.visible && Theme.onScreen
                    loops: Animation.Infinite
                    NumberAnimation { from: -30; to: 20; duration: 220; easing.type: Easing.InQuad }
                    NumberAnimation { from: 20; to: -30; duration: 280; easing.type: Easing.OutQuad }
                }
            }
            Repeater {
                model: 4

                Rectangle {
                    id: clod

                    required property int index

                    width: item.size * 0.1
                    height: width
                    radius: width / 2
                    color: Theme.soil
                    x: item.size / 2
                    y: item.size * 0.7

                    SequentialAnimation on y {
                        running: clod.visible && Theme.onScreen
                        loops: Animation.Infinite
                        PauseAnimation { duration: clod.index * 120 }
                        NumberAnimation { to: item.size * 0.1; duration: 250; easing.type: Easing.OutQuad }
                        NumberAnimation { to: item.size * 0.7; duration: 250; easing.type: Easing.InQuad }
                    }
                    NumberAnimation on x {
                        running: clod.visible && Theme.onScreen
                        loops: Animation.Infinite
                        from: item.size / 2
                        to: item.size * (clod.index % 2 === 0 ? 0.05 : 0.9)
                        duration: 500 + clod.index * 120
                    }
                }
            }
        }
    }
}
