import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Games

Item {
    id: root

    required property ZelkorMatchResult controller

    readonly property string mood: controller.isWin ? "win" : controller.isDraw ? "draw" : "lose"
    // A draw is shown without ceremony.
    property real entrance: controller.isDraw ? 1 : 0

    NumberAnimation on entrance { to: 1; duration: Theme.pointDuration; easing.type: Easing.OutBack }

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        opacity: 0.92 * Math.min(1, root.entrance)
    }
    TapBlocker {}

    Art {
        objectName: "lightImage"
        anchors.centerIn: cup
        size: cup.size * 3
        name: root.controller.isWin ? "quiz/light-win" : "quiz/light-lose"
        scale: root.entrance

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: Theme.driftDuration
            loops: Animation.Infinite
            running: root.visible && Theme.onScreen && !root.controller.isDraw
        }
    }
    Art {
        id: cup

        objectName: "cupImage"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: banner.top; bottomMargin: -Theme.gap }
        size: Math.min(root.height - card.height - Theme.touchTarget, 2 * Theme.picture)
        name: "quiz/cup-" + root.mood
        scale: root.entrance
        transformOrigin: Item.Bottom
    }
    ZelkorConfetti {
        objectName: "winParticles"
        anchors.fill: parent
        visible: root.controller.winParticles
    }

    Slab {
        id: card

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        anchors.verticalCenterOffset: (cup.size + Theme.pageMargin) / 2 + (1 - root.entrance) * Theme.largePicture
        width: Theme.popupWidth - Theme.largeIcon + Theme.gap
        height: column.implicitHeight + column.y + Theme.wideGap + lip
        radius: Theme.popupRadius
        lip: Theme.lip * 1.5
        lipColor: Theme.dark ? Theme.outline : Theme.surfaceLip
        border.color: Theme.outline
        border.width: Theme.dark ? Theme.stroke : 0

        ColumnLayout {
            id: column

            x: Theme.wideGap
            y: Theme.largeIcon - Theme.tinyGap
            width: parent.width - 2 * x
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: false
                Layout.maximumWidth: column.width
                Layout.alignment: Qt.AlignHCenter

                RemotePicture {
                    objectName: "gameImage"
                    path: root.controller.gameImage
                    size: Theme.largeIcon - Theme.tinyGap
                    radius: Theme.smallRadius
                }
                HeadingLabel { objectName: "gameName"; text: root.controller.gameName; lines: 1 }
            }
            ZelkorResultLine {
                id: winnerLine

                prefix: "winner"
                row: root.controller.winner
                crowned: !root.controller.isDraw
                correctsWidth: Math.max(correctsNeeds, loserLine.correctsNeeds)
                scoreWidth: Math.max(scoreNeeds, loserLine.scoreNeeds)
                onOpponentClicked: root.controller.OpponentClicked()
            }
            ZelkorResultLine {
                id: loserLine

                prefix: "loser"
                row: root.controller.loser
                correctsWidth: winnerLine.correctsWidth
                scoreWidth: winnerLine.scoreWidth
                onOpponentClicked: root.controller.OpponentClicked()
            }
            PrimaryButton { objectName: "OkButton"; textKey: "OK"; onClicked: root.controller.OkClicked() }
        }
    }

    Art {
        id: banner

        objectName: "bannerImage"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: card.top }
        width: Theme.popupWidth + Theme.smallPicture
        height: width * 3 / 16
        name: "quiz/banner-" + root.mood

        TitleLabel {
            anchors { centerIn: parent; verticalCenterOffset: -Theme.gap }
            textKey: root.controller.isWin ? "Zelkor_Won" : root.controller.isDraw ? "Zelkor_Drawn" : "Zelkor_Lost"
            color: root.controller.isWin ? Theme.rewardText : Theme.white
            font.pixelSize: Theme.displaySize
        }
    }
}
