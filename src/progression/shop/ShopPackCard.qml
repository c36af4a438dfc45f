pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// One pack of the shop: its picture, what it gives and what it costs, with its ribbon and, on coin packs, the VIP
// bonus. Only a card that `buys` reacts to a tap.
Card {
    id: card

    required property ShopItemBase modelData
    property bool buys: false

    objectName: "shopItem_" + modelData.sku
    padding: Theme.gap
    spacing: Theme.tinyGap
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Item {
        implicitHeight: Theme.largePicture
        Layout.fillWidth: true

        Art {
            objectName: "image"
            anchors.centerIn: parent
            name: card.modelData.image
            size: Theme.largePicture
            visible: name !== ""
        }
        OnDemand {
            wanted: card.modelData.tagRibbon

            Rectangle {
                objectName: "tagRibbon"
                anchors { top: parent.top; left: parent.left }
                implicitWidth: tagLabel.implicitWidth + 2 * Theme.gap
                implicitHeight: tagLabel.implicitHeight + Theme.tinyGap
                radius: height / 2
                color: Theme.danger

                CaptionLabel {
                    id: tagLabel

                    objectName: "tagText"
                    anchors.centerIn: parent
                    text: card.modelData.tagText
                    color: Theme.white
                    font.bold: true
                    lines: 1
                    Layout.fillWidth: false
                }
            }
        }
        OnDemand {
            wanted: card.modelData instanceof CoinShopItem && (card.modelData as CoinShopItem).vipBonusBadge

            Rectangle {
                objectName: "vipBonusBadge"
                anchors { top: parent.top; right: parent.right }
                implicitWidth: bonusLabel.implicitWidth + 2 * Theme.gap
                implicitHeight: bonusLabel.implicitHeight + Theme.tinyGap
                radius: height / 2
                color: Theme.reward

                CaptionLabel {
                    id: bonusLabel

                    objectName: "vipBonusValue"
                    anchors.centerIn: parent
                    text: card.modelData instanceof CoinShopItem
                          ? Texts.Get("Lobby_Vip_Bonus", [Texts.Digits((card.modelData as CoinShopItem).vipBonusValue)]) : ""
                    color: Theme.rewardText
                    font.bold: true
                    lines: 1
                    Layout.fillWidth: false
                }
            }
        }
        }
    HeadingLabel {
        objectName: "titleText"
        text: Texts.Digits(card.modelData.titleText)
        centered: true
        lines: 1
    }
    // A card shows its price on a button only when a tap on it buys.
    OnDemand {
        wanted: card.buys

        SuccessButton {
            objectName: "button"
            compact: true
            text: Texts.Digits(card.modelData.priceText)
            art: "coin"
            onClicked: card.modelData.Clicked()
        }
    }
    OnDemand {
        wanted: !card.buys

        Label {
            objectName: "priceText"
            text: Texts.Digits(card.modelData.priceText)
            color: Theme.mutedText
            font.bold: true
            centered: true
            lines: 1
        }
    }
}
