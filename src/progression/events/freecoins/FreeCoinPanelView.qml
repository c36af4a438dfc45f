import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The shop's free coins: the offers still to be had two by two, the rewarded videos with their count for the period,
// and the wheel of fortune.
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

        FreeCoinOffer {
            objectName: "inviteFriendButton"
            button: view.controller.inviteFriendButton
            textKey: "FreeCoin_Invite"
            glyph: "person_add"
        }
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
        ListRow {
            objectName: "watchAdButton"
            textKey: "FreeCoin_WatchAd"
            glyph: "smart_display"
            tint: Theme.reward
            subtitle: view.watchAd.recievedImage
                      ? Texts.Get("FreeCoin_NextVideos", [Texts.Digits(view.watchAd.timer.text)])
                      : Texts.Digits(view.watchAd.watchedAdsText)
            enabled: view.watchAd.interactable
            Layout.columnSpan: 2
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
        ViewHost {
            content: view.controller.wheelOfFortuneButton
            visible: content !== null
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.columnSpan: view.controller.wideWheelButton ? 2 : 1
        }
        Item {
            objectName: "fakeButton"
            visible: view.controller.fakeButton
            Layout.fillWidth: true
        }
    }
    Spacer {}
}
