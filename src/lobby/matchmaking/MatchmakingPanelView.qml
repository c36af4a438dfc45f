pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

PopupCard {
    id: view

    required property MatchmakingPanel controller

    titleKey: controller.isStarting ? "Matchmaking_Found" : "Matchmaking_Title"
    accent: controller.isStarting ? Theme.reward : Theme.brand
    closable: false
    dim: controller.popup.dim
    popScale: controller.popup.scale
    spacing: Theme.gap

    ColumnLayout {
        objectName: "boxRect"
        spacing: Theme.gap
        Layout.minimumHeight: view.controller.boxHeight
        Layout.maximumHeight: view.controller.boxHeight

        Rectangle {
            radius: Theme.cardRadius
            color: Theme.primarySoft
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.wideGap
                spacing: Theme.gap

                ColumnLayout {
                    spacing: Theme.tinyGap

                    RemotePicture {
                        objectName: "gameImage"
                        path: view.controller.gameImage
                        size: Theme.touchTarget + Theme.wideGap
                        radius: Theme.cardRadius
                        placeholderGlyph: "sports_esports"
                        Layout.alignment: Qt.AlignHCenter
                    }
                    HeadingLabel {
                        objectName: "gameName"
                        text: view.controller.gameName
                        lines: 1
                        fit: Text.HorizontalFit
                        minimumPixelSize: Theme.captionSize
                        centered: true
                    }
                }
                CountDownDial {
                    text: view.controller.countDown.text
                    share: view.controller.shareOfTimeLeft
                    done: view.controller.isStarting
                    Layout.leftMargin: Theme.wideGap
                    Layout.rightMargin: Theme.wideGap
                }
            }
        }
        GridLayout {
            objectName: "itemsParent"
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Layout.fillHeight: false

            MatchmakingSeat {
                objectName: "ownSeat"
                seat: view.controller.ownSeat
                own: true
            }
            Repeater {
                model: view.controller.createdOpponents

                MatchmakingSeat {
                    required property int index
                    required property PlayerInfoHolderInMatchmaking modelData

                    objectName: "seat" + index
                    seat: modelData
                    facesBack: index % 2 === 0
                }
            }
        }
    }

    // One height for the button and for what takes its place, so that the card does not jump.
    RowLayout {
        Layout.minimumHeight: Theme.touchTarget

        Label {
            objectName: "statusText"
            textKey: view.controller.isStarting ? "Matchmaking_Starting" : "Matchmaking_Seated"
            values: [view.controller.seatedPlayers, view.controller.createdOpponents.length + 1]
            lines: 1
            centered: !view.controller.canCancel
            color: Theme.mutedText
            Layout.leftMargin: Theme.tinyGap
        }
        QuietButton {
            objectName: "cancelButton"
            textKey: "Cancel"
            glyph: "close"
            visible: view.controller.canCancel
            Layout.fillWidth: false
            onClicked: view.controller.Cancel()
        }
    }
}
