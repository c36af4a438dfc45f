pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Chat

// A room type's card in a chat's mode selection. Its art and colour grow grander with its place in the list. A lock
// says that the level is not reached yet, but leaves the card to be tapped.
TapArea {
    id: button

    required property ChatGameModeCard card
    property int place
    readonly property int tier: Math.min(place, Theme.tiers.length - 1)

    component Amount: ColumnLayout {
        property alias captionKey: caption.textKey
        property alias text: chip.text
        property alias name: chip.objectName
        property alias captionName: caption.objectName

        spacing: 0
        Layout.fillWidth: false

        CaptionLabel {
            id: caption

            lines: 1
            Layout.leftMargin: Theme.tinyGap
        }
        PriceChip { id: chip }
    }

    text: card.name
    horizontalPadding: Theme.gap
    topPadding: Theme.gap + slab.drop
    bottomPadding: Theme.gap + slab.lip - slab.drop
    pressScale: 1
    Layout.fillWidth: true
    background: slab

    Slab {
        id: slab

        lipColor: Theme.tiers[button.tier]
        border.color: lipColor
        border.width: Theme.stroke
        sunk: button.down
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: Theme.picture - Theme.gap
            implicitHeight: implicitWidth
            radius: Theme.smallRadius
            color: Theme.tiers[button.tier]

            Art {
                anchors.fill: parent
                name: ["modes/medal", "modes/cup", "modes/gem"][button.tier]
            }
        }
        ColumnLayout {
            spacing: 0

            HeadingLabel {
                objectName: "nameTxt"
                text: button.card.name
                lines: 1
                Layout.leftMargin: Theme.tinyGap
            }
            RowLayout {
                spacing: Theme.tinyGap

                Amount {
                    name: button.card.isFree ? "noTicket" : "ticketText"
                    captionKey: "Modes_Fee"
                    text: button.card.isFree ? Texts.Get("Modes_Free") : Texts.Number(button.card.feeCoins)
                }
                Amount {
                    name: "rewardText"
                    captionName: "rewardTitle"
                    captionKey: "Modes_Prize"
                    text: Texts.Number(button.card.rewardCoins)
                    visible: button.card.hasReward
                }
            }
        }
        Slab {
            implicitWidth: Theme.smallPicture
            implicitHeight: implicitWidth + lip
            Layout.rightMargin: Theme.tinyGap
            radius: width / 2
            color: Theme.success
            lipColor: Theme.lipOf(color)
            visible: !button.card.locked

            Glyph {
                anchors.centerIn: parent
                name: "play_arrow"
                size: Theme.largeIcon
                color: Theme.accentText
            }
        }
        ColumnLayout {
            objectName: "lockImage"
            spacing: Theme.tinyGap
            visible: button.card.locked
            Layout.fillWidth: false

            GlyphTile {
                name: "lock"
                tint: Theme.mutedText
                Layout.alignment: Qt.AlignHCenter
            }
            Badge {
                objectName: "LevelNeededText"
                text: Texts.Get("Modes_LevelNeeded", [button.card.levelNeeded])
                color: Theme.primary
            }
        }
    }
}
