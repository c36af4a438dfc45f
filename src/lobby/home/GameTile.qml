import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

Item {
    id: tile

    required property UI_GameItem game
    property bool wide: false

    objectName: game.objectName
    implicitHeight: face.implicitHeight + 2 * Theme.tinyGap + slab.lip

    TapArea {
        id: join

        objectName: "joinButton"
        anchors.fill: parent
        text: tile.game.gameTitle
        pressScale: 1
        onClicked: tile.game.OnJoinButtonClick()
    }

    Slab {
        id: slab

        anchors.fill: parent
        radius: Theme.cardRadius + Theme.tinyGap
        sunk: join.down

        GridLayout {
            id: face

            anchors { fill: parent; margins: Theme.tinyGap }
            columns: tile.wide ? 2 : 1
            columnSpacing: Theme.tinyGap
            rowSpacing: Theme.tinyGap

            RemotePicture {
                objectName: "gameImage"
                path: tile.game.gameImage
                radius: Theme.cardRadius
                placeholderGlyph: "videogame_asset"
                size: tile.wide ? Theme.wideGameArt : Theme.gameArt
                Layout.fillWidth: !tile.wide

                TileTag {
                    objectName: "onlinePlayersUI"
                    anchors { left: parent.left; top: parent.top; margins: Theme.gap * 0.75 }
                    color: Theme.ink
                    text: Texts.Get("Lobby_Online", [tile.game.onlinePlayers])
                    visible: tile.game.onlinePlayers !== 0

                    Rectangle { width: Theme.gap; height: width; radius: width / 2; color: Theme.online }
                }
                // Most tiles carry neither of these, so they are made only when wanted.
                Loader {
                    id: vipTag

                    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap * 0.75 }
                    active: tile.game.vipBonusValue > 0
                    sourceComponent: TileTag {
                        objectName: "vipBonusBadge"
                        color: Theme.white

                        Art { name: "crown"; size: Theme.smallIcon }
                    }

                    Binding {
                        target: vipTag.item
                        property: "text"
                        value: Texts.Get("Lobby_Vip_Bonus", [tile.game.vipBonusValue])
                    }
                }
                Loader {
                    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap * 0.75 }
                    active: tile.game.hasCashPrize
                    sourceComponent: TileTag {
                        objectName: "cashPrizeTag"
                        text: Texts.Get("Lobby_Cash_Prize")

                        Glyph { name: "stars"; size: Theme.smallIcon; color: Theme.rewardText }
                    }
                }
                TapArea {
                    objectName: "tutorBtn"
                    anchors { right: parent.right; top: parent.top; margins: -Theme.gap * 0.75 }
                    textKey: "Lobby_How_To_Play"
                    pressScale: 0.85
                    visible: tile.game.hasTutorial
                    onClicked: tile.game.OnTutorialClick()

                    Rounded {
                        anchors.centerIn: parent
                        width: Theme.icon + Theme.tinyGap / 2
                        height: width
                        radius: width / 2
                        color: Theme.ink

                        Glyph { anchors.centerIn: parent; name: "help_outline"; size: Theme.smallIcon; color: Theme.white }
                    }
                }
            }

            GridLayout {
                columns: tile.wide ? 1 : 2
                columnSpacing: 0
                rowSpacing: Theme.wideGap
                Layout.margins: tile.wide ? Theme.gap : 0
                Layout.leftMargin: Theme.gap

                ColumnLayout {
                    spacing: tile.wide ? Theme.tinyGap : 0

                    HeadingLabel {
                        objectName: "gameTitle"
                        text: tile.game.gameTitle
                        lines: tile.wide ? 2 : 1
                        font.pixelSize: tile.wide ? Theme.titleSize : Theme.bodySize
                        fit: tile.wide ? Text.FixedSize : Text.HorizontalFit
                        minimumPixelSize: Theme.captionSize
                    }
                    RowLayout {
                        objectName: "prize"
                        spacing: Theme.tinyGap

                        Art { name: "coin"; size: tile.wide ? Theme.icon : Theme.smallIcon; visible: tile.game.coinReward > 0 }
                        Label {
                            textKey: tile.game.coinReward > 0 ? "Lobby_Prize" : tile.game.hasQuickMatch ? "Lobby_For_Fun" : "Lobby_With_Friends"
                            values: [tile.game.coinReward]
                            lines: 1
                            color: Theme.mutedText
                            font.pixelSize: tile.wide ? Theme.bodySize : Theme.captionSize
                            font.bold: true
                        }
                    }
                }
                // Worded and as wide as the column on a wide tile, a round icon on a narrow one.
                Loader {
                    id: play

                    sourceComponent: tile.wide ? widePlay : narrowPlay
                    Layout.fillWidth: tile.wide

                    Connections {
                        target: play.item

                        function onClicked() {
                            tile.game.OnJoinButtonClick()
                        }
                    }
                }
            }
        }
    }

    Component {
        id: widePlay

        SuccessButton {
            objectName: "playBtn"
            textKey: "Lobby_Play"
            glyph: "play_arrow"
        }
    }
    Component {
        id: narrowPlay

        IconButton {
            objectName: "playBtn"
            textKey: "Lobby_Play"
            glyph: "play_arrow"
            color: Theme.success
            round: true
        }
    }
}
