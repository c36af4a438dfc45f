pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

Page {
    id: view

    required property UI_ModeSelectionPanel controller
    readonly property bool showsBoard: controller.lbPanel.active

    title: controller.gameName || Texts.Get("Modes_Tables")
    backName: "closeButton"
    bottomInset: 0
    onBackClicked: controller.CloseClicked()
    onVisibleChanged: tableTab.contentY = 0

    actions: [
        IconButton {
            objectName: "friendsBtn"
            glyph: "group"
            textKey: "Footer_People"
            onClicked: view.controller.FriendsClicked()
        },
        IconButton {
            objectName: "cosmeticsBtn"
            glyph: "palette"
            textKey: "Cosmetics_Title"
            visible: view.controller.offersCosmetics
            onClicked: view.controller.CosmeticsClicked()
        },
        IconButton {
            objectName: "shopBtn"
            glyph: "storefront"
            textKey: "Footer_Shop"
            visible: view.controller.offersShop
            onClicked: view.controller.ShopClicked()
        }
    ]

    Tabs {
        Tab {
            objectName: "tableTabBtn"
            textKey: "Modes_Tables"
            selected: !view.showsBoard
            onClicked: view.controller.OnTablesTabClicked()
        }
        Tab {
            objectName: "lbTabBtn"
            textKey: "Modes_Leaderboard"
            selected: view.showsBoard
            onClicked: view.controller.OnLbTabClicked()
        }
    }

    ScrollColumn {
        id: tableTab

        objectName: "tableTab"
        visible: !view.showsBoard
        bottomMargin: Theme.pageMargin

        RemotePicture {
            objectName: "gameBanner"
            path: view.controller.gameBanner
            implicitHeight: Theme.largePicture
            radius: Theme.cardRadius
            placeholderGlyph: "sports_esports"
            Layout.fillWidth: true

            Badge {
                objectName: "onlinePlayersHolder"
                anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
                text: Texts.Get("Lobby_Online", [view.controller.onlinePlayers])
                color: Theme.ink
                visible: view.controller.onlinePlayers > 0
            }
        }
        OnDemand {
            wanted: view.controller.offersTeams

            Tabs {
                objectName: "TeamOrSinglePanel"

                Tab {
                    objectName: "singleBtn"
                    textKey: "Modes_Single"
                    selected: !view.controller.teamSelected
                    onClicked: view.controller.OnSingleBtnClicked()
                }
                Tab {
                    objectName: "teamBtn"
                    textKey: "Modes_Team"
                    selected: view.controller.teamSelected
                    onClicked: view.controller.OnTeamBtnClicked()
                }
            }
        }
        Repeater {
            model: view.controller.cards

            GameModeButton {
                required property int index
                required property GameModeCard modelData

                objectName: "cardButton"
                card: modelData
                place: index
                onClicked: view.controller.CardClicked(modelData)
            }
        }
        TopThreeCard {
            objectName: "topThree"
            topThree: view.controller.topThree
            names: Array.from(view.controller.cards, card => card.title)
            // The room types and the tabs lie above the card, so it is at the top only until the page has been laid
            // out.
            sightBottom: y > 0 && tableTab.y > 0 ? tableTab.contentY + view.height - tableTab.parent.y - tableTab.y - y
                                                 : -Infinity
        }
    }

    OnDemand {
        wanted: view.showsBoard

        LBPanelTab {
            objectName: "lbTab"
            panel: view.controller.lbPanel
        }
    }
}
