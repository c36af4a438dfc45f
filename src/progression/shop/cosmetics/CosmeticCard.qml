pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// An item of a collection: its picture, and its price to buy it, the way to put it in use, or the mark that it is.
Item {
    id: card

    required property CosmeticItem modelData
    objectName: "cosmeticItem"

    Slab {
        anchors { fill: parent; margins: Theme.tinyGap / 2 }
        color: card.modelData.selectedShown ? Theme.primarySoft : Theme.surface
        border.color: card.modelData.selectedShown ? Theme.primary : Theme.outline
        border.width: Theme.stroke

        ColumnLayout {
            anchors { fill: parent; margins: Theme.tinyGap }
            spacing: Theme.tinyGap

            TapArea {
                id: tile

                objectName: "selectButtonOnItem"
                text: card.modelData.itemName
                enabled: card.modelData.selectShown
                opacity: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: card.modelData.Select()

                RemotePicture {
                    objectName: "itemImage"
                    anchors.fill: parent
                    path: card.modelData.picture
                    radius: Theme.smallRadius
                    placeholderGlyph: card.modelData.placeHolder
                }
                // Only the card of the item in use has its mark.
                OnDemand {
                    wanted: card.modelData.selectedShown
                    kept: true

                    Glyph {
                        objectName: "selectedImage"
                        anchors { top: tile.top; right: tile.right; margins: -Theme.tinyGap / 2 }
                        name: "check_circle"
                        color: Theme.success
                    }
                }
            }

            Item {
                implicitHeight: Theme.touchTarget - Theme.gap
                Layout.fillWidth: true

                // Only what shows is made: a grid makes a card for each cell in sight, and hands it on as it scrolls.
                OnDemand {
                    wanted: card.modelData.purchaseShown
                    kept: true

                    RewardButton {
                        objectName: "purchaseButton"
                        anchors.fill: parent
                        art: "coin"
                        text: Texts.Digits(card.modelData.priceText)
                        compact: true
                        Accessible.name: Texts.Get("Cosmetics_Buy", [card.modelData.itemName])
                        onClicked: card.modelData.Purchase()
                    }
                }
                OnDemand {
                    wanted: card.modelData.selectShown
                    kept: true

                    PrimaryButton {
                        objectName: "selectButton"
                        anchors.fill: parent
                        textKey: "Cosmetics_Use"
                        compact: true
                        onClicked: card.modelData.Select()
                    }
                }
                OnDemand {
                    wanted: card.modelData.selectedShown
                    kept: true

                    CaptionLabel {
                        objectName: "inUseText"
                        anchors.fill: parent
                        textKey: "Cosmetics_InUse"
                        centered: true
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.primary
                        font.bold: true
                    }
                }
            }
        }
    }
}
