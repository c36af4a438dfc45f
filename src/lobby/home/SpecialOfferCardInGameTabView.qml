import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

TapArea {
    id: card

    required property SpecialOfferCardInGameTab controller

    implicitHeight: Theme.picture
    text: controller.title
    pressScale: 1
    onClicked: controller.OpenShop()

    Slab {
        anchors.fill: parent
        radius: Theme.cardRadius + Theme.tinyGap
        color: Theme.reward
        lipColor: Theme.rewardLip
        glossy: true
        sunk: card.down

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            Art { name: "offer"; size: Theme.picture - Theme.gap }
            ColumnLayout {
                spacing: Theme.tinyGap

                HeadingLabel {
                    objectName: "titleText1"
                    text: card.text
                    lines: 1
                    color: Theme.rewardText
                    fit: Text.HorizontalFit
                    minimumPixelSize: Theme.captionSize
                }
                TileTag {
                    objectName: "timerCountDown"
                    color: Theme.ink
                    text: card.controller.timerCountDown.text

                    Glyph { name: "timer"; size: Theme.bodySize; color: Theme.reward }
                }
            }
            Rounded {
                implicitWidth: Theme.largeIcon
                implicitHeight: Theme.largeIcon
                radius: width / 2
                color: Theme.white

                Glyph { anchors.centerIn: parent; name: "chevron_right"; color: Theme.rewardText }
            }
        }
    }
}
