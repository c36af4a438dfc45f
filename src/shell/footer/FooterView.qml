import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

Item {
    id: root

    required property Footer controller

    // The lobby has a bar of its own that stands on the footer, and takes no shadow from it.
    Rectangle {
        objectName: "footerShadow"
        anchors { left: parent.left; right: parent.right; bottom: bar.top }
        height: Theme.gap
        visible: !root.controller.gamesMarked
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.surfaceLip, 0) }
            GradientStop { position: 1; color: Theme.surfaceLip }
        }
    }
    Rectangle {
        id: bar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.footerHeight
        color: Theme.surface
        Accessible.role: Accessible.PageTabList

        TapBlocker {}
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: 0

            FooterTab {
                objectName: "gameTabBtn"
                textKey: "Footer_Games"
                glyph: "videogame_asset"
                dotKind: RedDotType.GamesTab
                selected: root.controller.gamesMarked
                onClicked: root.controller.GamesTabClicked()
            }
            FooterTab {
                objectName: "friendsTabBtn"
                textKey: "Footer_People"
                glyph: "people"
                dotKind: RedDotType.FriendsAndGroups_Navigationbar
                selected: root.controller.friendsMarked
                onClicked: root.controller.FriendsTabClicked()
            }
            RowLayout {
                objectName: "shopFooterBtn"
                visible: root.controller.showsShop

                FooterTab {
                    objectName: "shopTabBtn"
                    textKey: "Footer_Shop"
                    glyph: "store"
                    dotKind: RedDotType.ShopTab
                    selected: root.controller.shopMarked
                    onClicked: root.controller.ShopTabClicked()
                }
            }
        }
    }
}
