pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

Page {
    id: view

    required property UI_GamePanel controller
    // The tables' part is made when their tab first shows, and kept.
    property bool tablesShown: controller.showsTables

    // As tall as the resting mascot, whose figure is 400 high at half its size, and a gap above it.
    readonly property real mascotLane: 200 + Theme.gap

    margin: 0
    spacing: 0
    bottomInset: Theme.footerHeight

    // The mascot plays above the live-chat bar, when there is one.
    overlay: ViewHost {
        anchors { fill: parent; bottomMargin: Theme.footerHeight + (liveChatBar.visible ? liveChatBar.height : 0) }
        content: view.controller.cat
        visible: !view.controller.showsTables
    }

    // The tables scroll by themselves, so their tab takes the whole page and the cards above it step aside.
    ScrollColumn {
        id: scroll

        objectName: "gamesListScroll"
        interactive: view.controller.scrollInteractable && contentHeight > height + 1
        clip: true

        ColumnLayout {
            id: rows

            spacing: Theme.gap
            Layout.margins: Theme.pageMargin
            Layout.topMargin: Theme.tinyGap
            Layout.bottomMargin: Theme.gap

            OptionalHost { content: view.controller.offer; wanted: !view.controller.showsTables }
            Repeater {
                model: view.controller.events.rows

                OptionalHost {
                    required property ViewObject modelData

                    content: modelData
                    wanted: !view.controller.showsTables
                }
            }
            OptionalHost { content: view.controller.tabs }
            GameGrid {
                id: games

                objectName: "gamesPanel"
                games: view.controller.games
                // The page's insets bound what shows, as the list's own height is not yet the page's while the page is
                // first laid out. The tabs lie above the grid, so it is at the top only until then.
                sightBottom: y > 0 ? scroll.contentY + view.height - view.topInset - view.bottomInset - rows.y - y
                                   : -Infinity
                visible: !view.controller.showsTables
            }
            // The tables and their button.
            OnDemand {
                wanted: view.tablesShown

                ColumnLayout {
                    spacing: Theme.gap
                    visible: view.controller.showsTables
                    Layout.preferredHeight: scroll.height - Theme.touchTarget - Theme.tinyGap - 2 * Theme.gap

                    OptionalHost {
                        objectName: "tablesPanel"
                        content: view.controller.tablesPanel
                        Layout.fillHeight: true
                    }
                    PrimaryButton {
                        objectName: "createRoomBtn"
                        textKey: "Lobby_Create_Table"
                        glyph: "add"
                        onClicked: view.controller.OpenCreateRoom()
                    }
                }
            }
        }
    }
    // The mascot and its ball play on a lane of their own below the list, so that neither lies over a card's texts
    // however far the list is scrolled.
    Item {
        objectName: "mascotLane"
        visible: view.controller.cat.active && !view.controller.showsTables
        Layout.fillWidth: true
        Layout.preferredHeight: view.mascotLane
    }
    OptionalHost { id: liveChatBar; content: view.controller.liveChatBar }

    Connections {
        target: view.controller

        function onTabChanged() {
            view.tablesShown = view.tablesShown || view.controller.showsTables
        }
        function onGamesWanted() {
            games.makeAll()
            rows.ensurePolished()
            scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
        }
    }
}
