import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// A timed offer at the top of the shop.
Card {
    id: card

    required property SpecialOfferInShop modelData

    objectName: "specialOfferInShop"
    color: Theme.rewardSoft
    lipColor: Theme.rewardLip
    padding: Theme.gap

    RowLayout {
        spacing: Theme.gap

        RemotePicture {
            objectName: "image"
            path: card.modelData.image
            size: Theme.largePicture
            placeholder: "offer"
        }
        ColumnLayout {
            spacing: Theme.tinyGap

            HeadingLabel {
                objectName: "titleText"
                text: card.modelData.titleText
                color: Theme.text
                lines: 1
            }
            RowLayout {
                spacing: Theme.gap

                PriceChip { objectName: "coinText"; text: card.modelData.coinText }
                Label {
                    objectName: "vipText"
                    text: Texts.Get("Shop_Offer_Vip", [card.modelData.vipText])
                    font.bold: true
                    lines: 1
                }
            }
            RowLayout {
                spacing: Theme.gap

                Label {
                    objectName: "oldPriceText"
                    visible: card.modelData.oldPriceShown
                    text: card.modelData.oldPriceText
                    color: Theme.mutedText
                    lines: 1
                    Layout.fillWidth: false

                    Rectangle {
                        objectName: "oldPriceRedLine"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: Theme.stroke / 2
                        color: Theme.danger
                        visible: card.modelData.oldPriceShown
                    }
                }
                Label {
                    objectName: "newPriceText"
                    text: card.modelData.newPriceText
                    font.bold: true
                    lines: 1
                }
            }
            RowLayout {
                spacing: Theme.tinyGap

                Glyph { name: "timer"; size: Theme.bodySize; color: Theme.text }
                CaptionLabel {
                    objectName: "timerCountDown"
                    text: Texts.Digits(card.modelData.timerCountDown.text)
                    color: Theme.text
                    lines: 1
                }
            }
        }
    }
}
