pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

ChatSheet {
    id: view

    required property ChatStickersPanel controller
    readonly property ChatStickersListPanel page: controller.page

    window: controller
    sheetHeight: controller.inGame ? Theme.gameChatHeight : controller.sheetHeight
    outsideName: "chatStickersPanelButton"
    spacing: Theme.tinyGap

    ListView {
        id: tabs

        objectName: "stickerPackIconsParent"
        orientation: ListView.Horizontal
        spacing: Theme.tinyGap
        model: view.controller.tabs
        implicitHeight: Theme.touchTarget
        visible: count > 0
        Layout.fillWidth: true

        delegate: TapArea {
            id: tab

            required property ChatStickerPackIcon modelData
            readonly property bool lifted: modelData.isOn && modelData.animates

            objectName: "toggle"
            width: Theme.touchTarget
            height: ListView.view.height
            text: modelData.title
            checkable: true
            checked: modelData.isOn
            pressScale: 0.9
            onClicked: modelData.Select()

            Rectangle {
                anchors.fill: parent
                radius: Theme.cardRadius
                color: tab.modelData.isOn ? Theme.primarySoft : "transparent"
            }
            RemotePicture {
                objectName: "iconImage"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: tab.lifted ? -Theme.tinyGap * 0.75 : 0
                size: Theme.largeIcon
                scale: tab.lifted ? 1.15 : 1
                stickerPackName: tab.modelData.packName
                stickerName: tab.modelData.iconFile
                placeholderGlyph: "mood"

                Behavior on scale {
                    enabled: tab.modelData.animates && tab.visible
                    NumberAnimation { duration: Theme.popDuration; easing.type: Easing.OutBack }
                }
                Behavior on anchors.verticalCenterOffset {
                    enabled: tab.modelData.animates && tab.visible
                    NumberAnimation { duration: Theme.popDuration; easing.type: Easing.OutBack }
                }
            }
            Rectangle {
                objectName: "indicator"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: Theme.icon
                height: Theme.tinyGap / 2
                radius: height / 2
                color: Theme.primary
                visible: tab.modelData.isOn
            }
        }
    }
    Divider { visible: tabs.count > 0 }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        GridView {
            id: grid

            objectName: "stickerItemsParent"
            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: view.page ? Math.min(parent.width, view.page.columns * view.page.cellSize) : 0
            cellWidth: view.page ? view.page.cellSize : 1
            cellHeight: cellWidth
            model: view.page ? view.page.stickers : []
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            delegate: TapArea {
                id: sticker

                required property ChatStickerItem modelData

                objectName: "button"
                width: grid.cellWidth
                height: grid.cellHeight
                text: modelData.stickerName
                pressScale: 0.85
                onClicked: modelData.Send()

                RemotePicture {
                    objectName: "image"
                    anchors { fill: parent; margins: Theme.tinyGap / 2 }
                    stickerPackName: sticker.modelData.packName
                    stickerName: sticker.modelData.fileName
                    placeholderGlyph: "mood"
                }
            }
        }
        Item {
            objectName: "lockPanel"
            anchors.fill: parent
            visible: view.controller.locked

            Rectangle {
                anchors.fill: parent
                color: Theme.surface
                opacity: Theme.popupDim
            }
            TapBlocker {}
            Card {
                anchors.centerIn: parent
                width: Math.min(parent.width, Theme.popupWidth * 0.75)
                spacing: Theme.gap

                // Beside a game there is only room for the price.
                RowLayout {
                    spacing: Theme.gap
                    visible: !view.controller.inGame

                    GlyphTile { name: "lock" }
                    Label { textKey: "Chat_StickerPackLocked"; lines: 2 }
                }
                RowLayout {
                    spacing: Theme.gap
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false

                    GlyphTile { name: "lock"; visible: view.controller.inGame }
                    PriceChip { objectName: "priceText"; amount: view.controller.price }
                    RewardButton {
                        objectName: "purchaseButton"
                        text: view.controller.purchaseText
                        enabled: view.controller.canPurchase
                        compact: true
                        onClicked: view.controller.Purchase()
                    }
                }
            }
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            textKey: "Chat_NoStickers"
            visible: tabs.count === 0
        }
    }
}
