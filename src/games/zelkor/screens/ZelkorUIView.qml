pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Games

// The table is short when the game's chat lies under it. Spare height goes to the owl, the card and the buttons.
Item {
    id: root

    required property ZelkorUI controller

    readonly property ZelkorLogic logic: controller.zelkorLogic
    readonly property real spare: Math.max(0, height - 5 * Theme.picture)

    Art {
        objectName: "background"
        anchors.fill: parent
        name: root.controller.background
        crop: true

        Rectangle {
            anchors.fill: parent
            color: Theme.background
            opacity: Theme.disabledOpacity
            visible: Theme.dark
        }
    }

    ZelkorOwl {
        anchors { horizontalCenter: card.horizontalCenter; bottom: card.top; bottomMargin: -Theme.gap }
        size: Math.min(card.y - corners.y - corners.height + Theme.wideGap, 2 * Theme.picture)
        banner: root.controller.banner
    }

    RowLayout {
        id: corners

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap

        ZelkorCorner {
            objectName: "playerAvatarHolder"
            holder: root.controller.playerAvatarHolder
            accent: Theme.experience
        }
        ZelkorCorner {
            objectName: "opponentAvatarHolder"
            holder: root.controller.opponentAvatarHolder
            accent: Theme.quizRival
            facesBack: true
        }
    }

    Row {
        id: switches

        anchors { left: parent.left; top: corners.bottom; leftMargin: Theme.tinyGap }

        IconButton {
            objectName: "musicButton"
            glyph: root.controller.musicOn ? "music_note" : "music_off"
            textKey: "Zelkor_Music"
            color: Theme.ink
            round: true
            onClicked: root.controller.MusicClicked()
        }
        IconButton {
            objectName: "sfxButton"
            glyph: root.controller.sfxOn ? "volume_up" : "volume_off"
            textKey: "Zelkor_Sounds"
            color: Theme.ink
            round: true
            onClicked: root.controller.SfxClicked()
        }
    }

    PriceChip {
        objectName: "prizeValue"
        anchors { right: corners.right; verticalCenter: switches.verticalCenter }
        amount: root.controller.prizeValue
        visible: root.controller.showsPrize
    }

    ZelkorQuestionCard {
        id: card

        anchors { left: buttons.left; right: buttons.right; bottom: timer.top; bottomMargin: Theme.pageMargin + root.spare / 20 }
        height: Theme.largePicture + Theme.wideGap + root.spare / 3
        table: root.controller
        // The statement stays out of the bands of the banner, tilted and at its tallest, and of the effects' points,
        // alike above and below so that a short one keeps the card's middle. A long one shrinks to fit between them.
        band: Math.max(Theme.gap + verdict.tallest / 2 + width * Math.sin(Math.abs(verdict.rotation) * Math.PI / 180) / 2,
                       Theme.wideGap + (Theme.touchTarget + Theme.tinyGap) / 2)
    }

    ZelkorBanner {
        id: verdict

        anchors { horizontalCenter: card.horizontalCenter; verticalCenter: card.top; verticalCenterOffset: Theme.gap }
        banner: root.controller.banner
        negativePoint: root.controller.negativePoint
    }

    ZelkorTimerBar {
        id: timer

        anchors { left: buttons.left; right: buttons.right; bottom: buttons.top; bottomMargin: Theme.gap + root.spare / 20 }
        round: root.logic.round
    }

    RowLayout {
        id: buttons

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { margins: Theme.pageMargin; bottomMargin: Theme.gap + root.spare / 12 }
        height: Theme.touchTarget + Theme.gap + root.spare / 12
        spacing: Theme.wideGap
        enabled: root.logic.round.canAnswer

        ZelkorAnswerButton {
            objectName: "yesButton"
            textKey: "Zelkor_Yes"
            glyph: "thumb_up"
            color: Theme.success
            chosen: root.controller.saidYes
            onClicked: root.controller.YesClicked()
        }
        ZelkorAnswerButton {
            objectName: "noButton"
            textKey: "Zelkor_No"
            glyph: "thumb_down"
            color: Theme.danger
            chosen: root.controller.saidNo
            onClicked: root.controller.NoClicked()
        }
    }

    // An effect has the space from the card's lower edge to the top of the buttons.
    Item {
        objectName: "scoreSumUpParent"
        anchors { left: card.left; right: card.right; top: card.bottom; bottom: buttons.top }

        Repeater {
            model: root.controller.effects

            ViewHost {
                required property ViewObject modelData

                anchors.fill: parent
                content: modelData
            }
        }
    }

    ZelkorDisconnectPanel {
        objectName: "disconnectPanel"
        anchors.fill: parent
        visible: root.logic.isDisconnected
    }

    ViewHost {
        objectName: "matchResultParent"
        anchors.fill: parent
        content: root.controller.matchResult
    }
}
