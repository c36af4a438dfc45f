import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

Page {
    id: view

    required property UI_GamePanel controller

    margin: 0
    spacing: 0
    bottomInset: Theme.footerHeight

    overlay: ViewHost {
        anchors { fill: parent; bottomMargin: Theme.footerHeight }
        content: view.controller.cat
    }

    ScrollColumn {
        id: scroll

        objectName: "gamesListScroll"
        interactive: view.controller.scrollInteractable && contentHeight > height + 1
        clip: true

        ColumnLayout {
            spacing: Theme.wideGap
            Layout.margins: Theme.pageMargin
            Layout.topMargin: Theme.tinyGap

            OptionalHost { content: view.controller.offer }
            Repeater {
                model: view.controller.events.rows

                OptionalHost {
                    required property ViewObject modelData

                    content: modelData
                }
            }
            GameGrid {
                objectName: "gamesPanel"
                games: view.controller.games
                visible: !view.controller.showsTables
            }
        }
    }
    OptionalHost { content: view.controller.liveChatBar }

    Connections {
        target: view.controller

        function onGamesWanted() {
            scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
        }
    }
}
