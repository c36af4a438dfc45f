pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// A game's cosmetics: its banner, a tab for each collection that offers a choice, and the picked collection's cards.
Page {
    id: view

    required property GamesCosmeticsPanel controller
    readonly property CosmeticItemsPanel grid: controller.grid

    titleKey: "Cosmetics_Title"
    backName: "closeButton"
    onBackClicked: view.controller.Back()

    RemotePicture {
        objectName: "gameBannerImage"
        path: view.controller.gameBanner
        implicitHeight: Theme.largePicture
        radius: Theme.cardRadius
        placeholderGlyph: "sports_esports"
        Layout.fillWidth: true
    }

    Tabs {
        objectName: "cosmeticTabButtonsParent"
        visible: view.controller.tabsShown

        Repeater {
            model: view.controller.tabs

            delegate: Tab {
                required property CosmeticTabButton modelData

                objectName: "cosmeticTabButton"
                text: modelData.title
                selected: modelData.isOn
                onClicked: modelData.Select()
            }
        }
    }

    GridView {
        id: cards

        property bool drawn: false

        objectName: "cosmeticItemsParent"
        cellWidth: width / 3
        cellHeight: cellWidth + Theme.touchTarget
        model: view.grid ? view.grid.items : []
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A card that scrolls out waits to show the next item, instead of being made anew for it.
        reuseItems: true
        // The cards out of sight, which the grid keeps ready for scrolling, are made after the first frame, so that
        // the first opening makes only those in sight.
        cacheBuffer: drawn ? 320 : 0
        Layout.fillWidth: true
        Layout.fillHeight: true

        delegate: CosmeticCard {
            width: cards.cellWidth
            height: cards.cellHeight
        }

        // Made only for a collection with no items.
        OnDemand {
            wanted: cards.count === 0

            EmptyState {
                objectName: "emptyState"
                anchors.centerIn: parent
                width: parent.width
                textKey: "Cosmetics_Empty"
            }
        }
    }

    Connections {
        target: cards.Window.window
        enabled: !cards.drawn

        function onFrameSwapped() {
            Qt.callLater(() => cards.drawn = true); // qmllint disable type
        }
    }

    Connections {
        target: view.grid

        function onScrollToTop() {
            cards.positionViewAtBeginning();
        }
    }
}
