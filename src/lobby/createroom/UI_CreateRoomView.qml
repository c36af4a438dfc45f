import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

Page {
    id: view

    required property UI_CreateRoom controller

    titleKey: "CreateRoom_Title"
    backName: "backButton"
    onBackClicked: controller.Back()

    Label { textKey: "CreateRoom_Choose_Game"; color: Theme.mutedText }
    ItemList {
        objectName: "gamesHolder"
        model: view.controller.games
        spacing: Theme.gap

        delegate: TapArea {
            id: tile

            required property GameItemInCreateRoom modelData

            objectName: "gameItem"
            width: ListView.view.width
            height: Theme.picture + 2 * Theme.gap + Theme.lip
            text: modelData.gameName
            pressScale: 1
            onClicked: modelData.OpenConfigsPanel()

            Slab {
                anchors.fill: parent
                sunk: tile.down

                RowLayout {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.wideGap

                    RemotePicture {
                        objectName: "gameIcon"
                        path: tile.modelData.gameIcon
                        radius: Theme.smallRadius
                        placeholderGlyph: "sports_esports"
                    }
                    ColumnLayout {
                        spacing: Theme.tinyGap

                        HeadingLabel { objectName: "gameName"; text: tile.text; lines: 1 }
                        RowLayout {
                            spacing: Theme.tinyGap

                            Glyph { name: "people"; size: Theme.smallIcon; color: Theme.primary }
                            Label {
                                objectName: "capacityText"
                                text: Texts.Number(tile.modelData.capacity) + " " + Texts.Get("Players")
                                color: Theme.mutedText
                                lines: 1
                            }
                        }
                    }
                    Glyph { name: "chevron_right"; color: Theme.mutedText }
                }
            }
        }
    }
}
