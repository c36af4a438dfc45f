import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The gift event's card: its banner and name, the countdown, the rank, and the player's gifts beside the item.
EventCardFrame {
    id: view

    required property GiftEventItemInMenu controller

    objectName: "giftEventItemInMenu"
    card: controller
    picture: controller.bannerImage
    title: controller.name
    accent: Theme.reward

    RowLayout {
        spacing: Theme.tinyGap

        RemotePicture {
            objectName: "itemImage"
            path: view.controller.itemImage
            size: Theme.icon
            placeholderGlyph: "redeem"
        }
        CaptionLabel {
            objectName: "sentGiftText"
            text: view.controller.sentGiftText
            color: Theme.mutedText
            lines: 1
            Layout.fillWidth: false
        }
        CaptionLabel {
            objectName: "scoreText"
            text: Texts.Number(view.controller.scoreText)
            font.bold: true
            lines: 1
            Layout.preferredWidth: 0
        }
    }
}
