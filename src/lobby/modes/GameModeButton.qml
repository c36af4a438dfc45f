pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

// A room type's card. Its art and colour grow grander with its place in the list.
TapArea {
    id: button

    required property GameModeCard card
    property int place
    readonly property int tier: Math.min(place, Theme.tiers.length - 1)

    component Amount: ColumnLayout {
        property alias captionKey: caption.textKey
        property alias text: chip.text
        property alias name: chip.objectName

        spacing: 0
        Layout.fillWidth: false

        CaptionLabel {
            id: caption

            lines: 1
            Layout.leftMargin: Theme.tinyGap
        }
        PriceChip { id: chip }
    }

    text: card.title
    horizontalPadding: Theme.gap
    topPadding: Theme.gap + slab.drop
    bottomPadding: Theme.gap + slab.lip - slab.drop
    pressScale: 1
    enabled: !card.locked
    opacity: 1
    Layout.fillWidth: true
    background: slab

    Slab {
        id: slab

        lipColor: button.card.locked ? Theme.outline : Theme.tiers[button.tier]
        border.color: lipColor
        border.width: Theme.stroke
        sunk: button.down
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        Rounded {
            implicitWidth: Theme.picture - Theme.gap
            implicitHeight: implicitWidth
            radius: Theme.smallRadius
            color: Theme.tiers[button.tier]
            opacity: button.card.locked ? Theme.disabledOpacity : 1

            Art {
                anchors.fill: parent
                name: ["modes/medal", "modes/cup", "modes/gem"][button.tier]
            }
        }
        ColumnLayout {
            spacing: 0

            HeadingLabel {
                objectName: "modeTitle"
                text: button.card.title
                lines: 1
                Layout.leftMargin: Theme.tinyGap
            }
            RowLayout {
                spacing: Theme.tinyGap

                Amount {
                    name: "enteranceText"
                    captionKey: "Modes_Fee"
                    text: button.card.enteranceCoin === 0 ? Texts.Get("Modes_Free") : Texts.Number(button.card.enteranceCoin)
                }
                Amount { name: "prizeText"; captionKey: "Modes_Prize"; text: Texts.Number(button.card.prize) }
            }
        }
        OnDemand {
            wanted: !button.card.locked

            Slab {
                implicitWidth: Theme.smallPicture
                implicitHeight: implicitWidth + lip
                Layout.rightMargin: Theme.tinyGap
                radius: width / 2
                color: Theme.success
                lipColor: Theme.lipOf(color)

                Glyph {
                    anchors.centerIn: parent
                    name: "play_arrow"
                    size: Theme.largeIcon
                    color: Theme.accentText
                }
                SequentialAnimation on scale {
                    objectName: "TableSelection_ANim"
                    loops: Animation.Infinite
                    running: button.visible && Theme.onScreen

                    NumberAnimation { to: 1.08; duration: Theme.spinDuration; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: Theme.spinDuration; easing.type: Easing.InOutSine }
                }
            }
        }
        OnDemand {
            wanted: button.card.locked

            ColumnLayout {
                objectName: "lockImage"
                spacing: Theme.tinyGap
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
}
