pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

ChatSheet {
    id: view

    required property ChatGameRequestPanel controller
    readonly property ChatGameSettingsPanel settings: controller.settings

    window: controller
    outsideName: "gameRequestsPanelButton"
    faceName: "gameMenu"

    ColumnLayout {
        objectName: "gamesListPanel"
        spacing: Theme.gap
        visible: view.controller.showsGames
        Layout.fillWidth: true
        Layout.fillHeight: true

        HeadingLabel { objectName: "suggestTitle"; textKey: "Chat_SuggestGame"; lines: 1; centered: true }
        ScrollColumn {
            visible: games.count > 0
            Layout.fillHeight: true

            Grid {
                id: grid

                objectName: "chatGameItemsParent"
                columns: 3
                spacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    id: games

                    model: view.controller.games

                    TapArea {
                        id: tile

                        required property ChatGameItem modelData

                        objectName: "selectGameButton"
                        width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                        height: Theme.picture + Theme.touchTarget
                        text: modelData.gameName
                        pressScale: 1
                        onClicked: modelData.SelectGame()

                        Slab {
                            anchors.fill: parent
                            sunk: tile.down

                            ColumnLayout {
                                anchors { fill: parent; margins: Theme.tinyGap }
                                spacing: Theme.tinyGap

                                RemotePicture {
                                    objectName: "gameIconImage"
                                    path: tile.modelData.gameIcon
                                    size: Theme.picture - 2 * Theme.tinyGap
                                    radius: Theme.smallRadius
                                    placeholderGlyph: "sports_esports"
                                    Layout.alignment: Qt.AlignHCenter
                                }
                                Label {
                                    objectName: "gameName"
                                    text: tile.text
                                    lines: 2
                                    centered: true
                                    font.pixelSize: Theme.captionSize
                                    font.bold: true
                                    Layout.fillHeight: true
                                }
                            }
                        }
                    }
                }
            }
        }
        EmptyState {
            objectName: "noGames"
            textKey: "Chat_NoGames"
            visible: games.count === 0
            Layout.fillHeight: true
        }
    }

    ColumnLayout {
        objectName: "chatGameSettingsPanel"
        spacing: Theme.wideGap
        visible: !view.controller.showsGames
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap

            RemotePicture {
                objectName: "gameIconImage"
                path: view.settings.gameIcon
                size: Theme.smallPicture
                radius: Theme.smallRadius
                placeholderGlyph: "sports_esports"
            }
            ColumnLayout {
                spacing: 0

                HeadingLabel { objectName: "gameName"; text: view.settings.gameName; lines: 1 }
                Label { textKey: "Chat_ChooseCapacity"; color: Theme.mutedText; lines: 1 }
            }
        }
        Tabs {
            objectName: "capacityTogglesParent"

            Repeater {
                model: view.settings.toggles

                Tab {
                    required property ChatGameCapacityToggle modelData

                    objectName: "toggle"
                    text: Texts.Number(modelData.value) + " " + Texts.Get("Players")
                    selected: modelData.isOn
                    onClicked: view.settings.Select(modelData)
                }
            }
        }
        Spacer {}
        PrimaryButton {
            objectName: "submitButton"
            textKey: "Chat_Next"
            glyph: "arrow_forward"
            onClicked: view.settings.SendGameMessageAndStartGame()
        }
    }
}
