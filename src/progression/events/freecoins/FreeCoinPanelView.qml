import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The shop's free coins: the one-time offers still to be had two by two with the wheel of fortune after them, as wide
// as the last row leaves room for, then the friend invitation and the rewarded videos with their count for the period.
Card {
    id: view

    required property FreeCoinPanel controller

    readonly property WatchAdButtonInFreeCoin watchAd: controller.watchAdButton

    objectName: "allItemsLayout"

    HeadingLabel { textKey: "FreeCoins_Title" }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
        Layout.fillWidth: true
        // The narrow wheel takes the height of the offer beside it, and the section no more than its rows.
        Layout.fillHeight: false

        FreeCoinOffer {
            objectName: "registerButton"
            button: view.controller.registerButton
            textKey: "FreeCoin_Register"
            glyph: "how_to_reg"
        }
        FreeCoinOffer {
            objectName: "instagramButton"
            button: view.controller.instagramButton
            textKey: "FreeCoin_Instagram"
            glyph: "photo_camera"
            tint: Theme.reward
        }
        FreeCoinOffer {
            objectName: "telegramButton"
            button: view.controller.telegramButton
            textKey: "FreeCoin_Telegram"
            glyph: "send"
        }
        // Narrow beside an odd offer, wide on a row of its own.
        Item {
            visible: wheel.content !== null
            implicitHeight: wheel.implicitHeight
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            Layout.columnSpan: view.controller.wideWheelButton ? 2 : 1

            ViewHost {
                id: wheel

                anchors.fill: parent
                content: view.controller.wheelOfFortuneButton
            }
            // The half row that the wide wheel takes; it draws nothing and takes no room of its own.
            Item {
                objectName: "fakeButton"
                visible: view.controller.fakeButton
            }
        }
    }
    ListRow {
        objectName: "inviteFriendButton"
        textKey: "FreeCoin_Invite"
        glyph: "person_add"
        visible: view.controller.inviteFriendButton.active
        onClicked: view.controller.inviteFriendButton.Clicked()

        PriceChip {
            objectName: "coinsText"
            text: Texts.Digits(view.controller.inviteFriendButton.coinsText)
        }
    }
    ListRow {
        objectName: "watchAdButton"
        textKey: "FreeCoin_WatchAd"
        glyph: "smart_display"
        tint: Theme.reward
        subtitle: view.watchAd.recievedImage
                  ? Texts.Get("FreeCoin_NextVideos", [Texts.Digits(view.watchAd.timer.text)])
                  : Texts.Digits(view.watchAd.watchedAdsText)
        enabled: view.watchAd.interactable
        onClicked: view.watchAd.WatchAd()

        PriceChip {
            objectName: "coinAmountHolder"
            text: Texts.Digits(view.watchAd.coinsText)
            visible: view.watchAd.coinAmountHolder
        }
        Glyph {
            objectName: "recievedImage"
            name: "check_circle"
            color: Theme.success
            size: Theme.largeIcon
            visible: view.watchAd.recievedImage
        }
    }
    Spacer {}
}
