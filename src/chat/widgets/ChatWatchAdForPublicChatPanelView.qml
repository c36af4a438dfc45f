import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Chat

// The offer of a public chat: a video in return for writing here.
Card {
    id: view

    required property ChatWatchAdForPublicChatPanel controller

    implicitWidth: Theme.popupWidth
    color: Theme.rewardSoft
    padding: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Glyph {
            name: "smart_display"
            size: Theme.largeIcon
            color: Theme.rewardLip
        }
        Label {
            objectName: "descriptionText"
            text: view.controller.descriptionText
            color: Theme.text
        }
    }
    RewardButton {
        objectName: "watchAdButton"
        textKey: "Chat_WatchAd"
        glyph: "play_circle"
        onClicked: view.controller.WatchAd()
    }
}
