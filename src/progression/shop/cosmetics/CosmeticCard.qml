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
    // A grid hands a card from item to item as it scrolls: a part once made stays, and only hides, so that scrolling
    // makes no buttons.
    property bool purchaseMade: false
    property bool selectMade: false
    property bool inUseMade: false

    Binding {
        card.purchaseMade: true
        when: card.modelData.purchaseShown
        restoreMode: Binding.RestoreNone
    }
    Binding {
        card.selectMade: true
        when: card.modelData.selectShown
        restoreMode: Binding.RestoreNone
    }
    Binding {
        card.inUseMade: true
        when: card.modelData.selectedShown
        restoreMode: Binding.RestoreNone
    }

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
                Glyph {
                    objectName: "selectedImage"
                    anchors { top: parent.top; right: parent.right; margins: -Theme.tinyGap / 2 }
                    name: "check_circle"
                    color: Theme.success
                    visible: card.modelData.selectedShown
                }
            }

            Item {
                implicitHeight: Theme.touchTarget - Theme.gap
                Layout.fillWidth: true

                // Only what shows is made: a grid makes a card for each cell in sight.
                OnDemand {
                    wanted: card.purchaseMade

                    RewardButton {
                        objectName: "purchaseButton"
                        anchors.fill: parent
                        visible: card.modelData.purchaseShown
                        art: "coin"
                        text: Texts.Digits(card.modelData.priceText)
                        compact: true
                        Accessible.name: Texts.Get("Cosmetics_Buy", [card.modelData.itemName])
                        onClicked: card.modelData.Purchase()
                    }
                }
                OnDemand {
                    wanted: card.selectMade

                    PrimaryButton {
                        objectName: "selectButton"
                        anchors.fill: parent
                        visible: card.modelData.selectShown
                        textKey: "Cosmetics_Use"
                        compact: true
                        onClicked: card.modelData.Select()
                    }
                }
                OnDemand {
                    wanted: card.inUseMade

                    CaptionLabel {
                        objectName: "inUseText"
                        anchors.fill: parent
                        visible: card.modelData.selectedShown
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
