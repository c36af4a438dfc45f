pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// What stands under the nickname: the offer to register, the headline achievement or the offer of VIP.
Item {
    id: subtitle

    required property HeaderPanel header
    // Where the middle of it is drawn. The buttons take taps over the whole height.
    property real line

    component Offer: TapArea {
        id: offer

        default property alias extras: row.data
        property real line
        property color color

        // Made by OnDemand, which gives it its parent once it is made.
        anchors.left: parent?.left
        width: Math.min(parent?.width ?? 0, row.implicitWidth + Theme.wideGap)

        Slab {
            y: offer.line - height / 2
            width: parent.width
            height: Theme.icon + Theme.tinyGap
            radius: Theme.smallRadius
            lip: Theme.lip / 2
            color: offer.color
            lipColor: Theme.lipOf(color)
            sunk: offer.down

            RowLayout {
                id: row

                anchors { fill: parent; leftMargin: Theme.wideGap / 2; rightMargin: Theme.wideGap / 2 }
                spacing: Theme.tinyGap / 2

                CaptionLabel {
                    text: offer.text
                    lines: 1
                    color: Theme.textOn(offer.color)
                    font.bold: true
                    fit: Text.HorizontalFit
                }
            }
        }
    }

    height: Theme.touchTarget
    visible: header.subtitle !== HeaderPanel.None

    // Only the one that shows is made.
    OnDemand {
        wanted: subtitle.header.subtitle === HeaderPanel.RegisterOffer

        Offer {
            objectName: "registerButton"
            textKey: "Header_Register"
            line: subtitle.line
            color: Theme.success
            onClicked: subtitle.header.RegClicked()

            Art { name: "coin"; size: Theme.wideGap }
            CaptionLabel {
                objectName: "registerRewardText"
                text: Texts.Number(subtitle.header.registerReward)
                color: Theme.accentText
                font.bold: true
                Layout.fillWidth: false
            }
        }
    }
    OnDemand {
        wanted: subtitle.header.subtitle === HeaderPanel.VipOffer

        Offer {
            objectName: "VipIsDeactiveButton"
            textKey: "Header_Get_Vip"
            line: subtitle.line
            color: Theme.brand
            onClicked: subtitle.header.OnVipOfferClicked()

            Art { name: "crown"; size: Theme.smallIcon }
        }
    }

    // On ink in both themes, because neither of a headline's colours reads on a light ground.
    OnDemand {
        wanted: subtitle.header.subtitle === HeaderPanel.Headline

        Rectangle {
            objectName: "headlineHolder"
            anchors.left: subtitle.left
            y: subtitle.line - height / 2
            width: Math.min(subtitle.width, headline.implicitWidth + 2 * Theme.gap)
            height: Theme.titleSize
            radius: height / 2
            color: Theme.ink
            border { color: headline.color; width: Theme.stroke / 2 }

            CaptionLabel {
                id: headline

                objectName: "headlineText"
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                text: subtitle.header.headline
                lines: 1
                color: subtitle.header.headlineIsEarned ? Theme.headline : Theme.noHeadline
                font.bold: true
            }
        }
    }
}
