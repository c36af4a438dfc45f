pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The dig-map event's card: its banner, the countdown, and the player's shovels, into which won shovels fly.
EventCardFrame {
    id: view

    required property ZurEventItemInMenu controller

    objectName: "zurEventItemInMenu"
    card: controller
    picture: controller.bannerImage
    title: Texts.Get("Zur_Event")
    accent: Theme.success
    showsRank: false

    RowLayout {
        spacing: Theme.tinyGap

        Glyph { name: "hardware"; color: Theme.primary; size: Theme.bodySize }
        CaptionLabel {
            id: shovels

            objectName: "itemValueText"
            text: Texts.Number(view.controller.itemValueText)
            font.bold: true
            lines: 1
            transformOrigin: Theme.rtl ? Item.Right : Item.Left
            Layout.preferredWidth: 0

            // Each shovel that arrives bounces the counter.
            property int arrived: view.controller.shovelsArrived
            onArrivedChanged: bounce.restart()

            SequentialAnimation on scale {
                id: bounce

                running: false
                NumberAnimation { to: 1.3; duration: 150 }
                NumberAnimation { to: 1; duration: 300 }
            }
        }
    }

    // The won shovels fly over the card, from its top into the counter.
    Item {
        z: 1
        Layout.preferredHeight: 0
        Layout.fillWidth: true

        Repeater {
            model: view.controller.flights

            delegate: PrizeFlight {
                required property QtObject modelData

                prize: modelData as DNA_PrizeItem_VFX
                host: view
                target: shovels
            }
        }
    }
}
