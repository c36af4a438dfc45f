pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

// A TableCard of the tables list. Every card has the same height and is laid out by anchors, to be cheap to reuse.
TapArea {
    id: view

    required property var card
    readonly property var seats: card.seats
    property bool pooled: false

    objectName: "tableCard"
    text: card.gameName
    implicitHeight: 2 * Theme.footerHeight + Theme.lip
    pressScale: 1
    opacity: 1
    enabled: !card.isStarted
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false

    Slab {
        objectName: view.card.isVip ? (view.card.isStarted ? "vipStartedImg" : "vipImage")
                                    : (view.card.isStarted ? "startedImg" : "normalImg")
        anchors.fill: parent
        color: view.card.isStarted ? Theme.disabled : view.card.isVip ? Theme.rewardSoft : Theme.surface
        lipColor: view.card.isVip ? Theme.rewardLip : view.card.hasOwner ? Theme.surfaceLip : Theme.primaryOutline
        border.color: view.card.isVip ? Theme.reward : Theme.primaryOutline
        border.width: view.card.isVip || !view.card.hasOwner ? Theme.stroke : 0
        sunk: view.down
        visible: !view.pooled

        RemotePicture {
            id: icon

            objectName: "gameIcon"
            anchors { left: parent.left; top: parent.top; leftMargin: Theme.wideGap; topMargin: Theme.wideGap }
            size: Theme.smallPicture
            radius: Theme.smallRadius
            path: view.card.gameIcon
            placeholderGlyph: "sports_esports"
        }
        HeadingLabel {
            objectName: "gameName"
            anchors { left: icon.right; right: prize.left; top: icon.top; leftMargin: Theme.gap; rightMargin: Theme.gap }
            height: Theme.icon + Theme.tinyGap
            text: view.text
            lines: 1
        }
        Row {
            anchors { left: icon.right; leftMargin: Theme.gap; bottom: icon.bottom }
            spacing: Theme.tinyGap

            CaptionLabel {
                objectName: "levelText"
                width: implicitWidth + Theme.tinyGap
                height: Theme.smallIcon
                textKey: "Tables_From_Level"
                values: [view.card.level]
                lines: 1
            }
            Glyph { name: "timer"; size: Theme.smallIcon; color: Theme.danger; visible: timer.visible }
            CountDownLabel {
                id: timer

                objectName: "timerCountDown"
                height: Theme.smallIcon
                until: view.card.closesAt
                color: Theme.danger
                font { pixelSize: Theme.captionSize; bold: true }
                visible: !view.card.hasOwner
            }
        }
        PriceChip {
            id: prize

            objectName: "prizeText"
            anchors { right: parent.right; rightMargin: Theme.wideGap; verticalCenter: icon.verticalCenter }
            text: Texts.Get("Tables_Prize_Of", [Texts.Number(view.card.prize)])
        }

        Row {
            id: players

            objectName: "playersHolder"
            anchors { left: parent.left; right: entrance.left; top: icon.bottom; margins: Theme.gap; topMargin: Theme.wideGap }

            Repeater {
                model: view.seats.length

                PlayerInfoInCard {
                    required property int index

                    width: Math.min(Theme.smallPicture + Theme.gap, players.width / view.seats.length)
                    player: view.seats[index] ?? null
                    isOwner: index === 0 && view.card.hasOwner
                }
            }
        }
        Slab {
            id: entrance

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.wideGap }
            width: Theme.picture
            height: Theme.smallPicture + Theme.lip
            color: Theme.success
            lipColor: Theme.lipOf(color)
            sunk: view.down
            visible: !view.card.isStarted

            CaptionLabel {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.tinyGap }
                height: Theme.smallIcon
                textKey: "Tables_Join"
                centered: true
                color: Theme.accentText
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.tinyGap }
                spacing: Theme.tinyGap

                Art { name: "coin"; size: Theme.smallIcon; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    objectName: "enteranceText"
                    height: Theme.icon
                    text: Texts.Number(view.card.enterance)
                    lines: 1
                    color: Theme.accentText
                    font.bold: true
                }
            }
        }
        Badge {
            objectName: "inProgressTag"
            anchors { right: entrance.right; verticalCenter: entrance.verticalCenter }
            textKey: "Tables_Playing"
            color: Theme.primary
            visible: view.card.isStarted
        }
    }
}
