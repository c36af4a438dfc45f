import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// A game's line of a profile: the player's level in it, how far the next one is, and the games played and won.
Card {
    id: item

    required property gameItemInProfile modelData
    readonly property gameItemInProfile row: modelData

    // The lines that a profile window keeps and sets again for each profile that it shows.
    readonly property ProfileGames lines: ListView.view ? ListView.view.model : null

    objectName: "gameItem"
    width: ListView.view ? ListView.view.width : undefined
    padding: Theme.gap
    Accessible.role: Accessible.ListItem
    Accessible.name: row.gameName

    RowLayout {
        spacing: Theme.gap

        RemotePicture {
            objectName: "icon"
            path: item.row.icon
            size: Theme.smallPicture
            radius: Theme.smallRadius
            placeholderGlyph: "sports_esports"
        }
        ColumnLayout {
            spacing: Theme.tinyGap

            RowLayout {
                spacing: Theme.gap

                Label { objectName: "gameName"; text: item.row.gameName; lines: 1; font.bold: true }
                CaptionLabel {
                    objectName: "levelText"
                    text: Texts.Get("GameItem_Level", [item.row.levelText])
                    color: Theme.primary
                    font.bold: true
                    lines: 1
                    Layout.fillWidth: false
                }
            }
            ProgressBar {
                id: bar

                objectName: "xpBarFill"
                fillColor: Theme.experience
                text: item.row.xpBarText
                // Fills from empty as the row comes, and follows the level after.
                value: 0
                Component.onCompleted: value = Qt.binding(() => item.row.xpBarFill)

                function fillAnew() {
                    filling.enabled = false
                    value = 0
                    filling.enabled = true
                    value = Qt.binding(() => item.row.xpBarFill)
                }

                Behavior on value {
                    id: filling

                    NumberAnimation { duration: 300 }
                }
            }
            RowLayout {
                spacing: Theme.gap

                Glyph { name: "sports_esports"; size: Theme.smallIcon; color: Theme.mutedText }
                CaptionLabel { objectName: "gamesCountTxt"; text: item.row.gamesCountTxt; lines: 1; Layout.fillWidth: false }
                Glyph { name: "emoji_events"; size: Theme.smallIcon; color: Theme.reward }
                CaptionLabel { objectName: "winsCountTxt"; text: item.row.winsCountTxt; lines: 1; Layout.fillWidth: false }
                CaptionLabel {
                    objectName: "remainingGamesObject"
                    text: Texts.Get("GameItem_ToNextLevel", [item.row.toNextLevelText])
                    color: Theme.mutedText
                    lines: 1
                    visible: item.row.remainingGamesShown
                }
                Spacer {}
            }
        }
    }

    Connections {
        target: item.lines

        function onFilledAnew() { bar.fillAnew() }
    }
}
