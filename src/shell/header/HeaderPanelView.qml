import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// Two lines, in which whatever can be tapped stands over or under something that cannot, and so has room for a finger.
Item {
    id: view

    required property HeaderPanel controller
    readonly property real upperLine: Theme.headerHeight / 3
    readonly property real lowerLine: Theme.headerHeight * 3 / 4

    Slab {
        objectName: "headerImage"
        y: -radius
        width: parent.width
        height: Theme.headerHeight + radius
        lip: Theme.lip / 2
        visible: view.controller.showsImage
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; margins: Theme.gap }
        height: Theme.headerHeight
        spacing: Theme.tinyGap * 1.5

        TapArea {
            objectName: "avatarButton"
            textKey: "Header_Profile"
            Layout.topMargin: Theme.tinyGap
            onClicked: view.controller.OnAvatarHolderBtnClicked()

            PlayerAvatar {
                objectName: "avatarImage"
                size: parent.width
                avatarId: view.controller.avatarId
                photoUrl: view.controller.photoUrl
                vip: view.controller.vip
                frameColor: vip ? Theme.reward : Theme.primary
            }
            Badge {
                objectName: "vipBadge"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                anchors.verticalCenterOffset: -Theme.stroke
                height: Theme.smallIcon
                textKey: "Header_Vip"
                color: Theme.reward
                scale: 0.8
                visible: view.controller.vip
            }
            RedDot {
                objectName: "redDotForNewAchievement"
                anchors.margins: -Theme.tinyGap
                visible: view.controller.hasNewAchievement
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "nicknameText"
                y: (subtitle.visible ? view.upperLine : (view.upperLine + view.lowerLine) / 2) - height / 2
                width: parent.width
                text: view.controller.nickname
                lines: 1
                font.bold: true
            }
            HeaderSubtitle {
                id: subtitle

                y: Theme.headerHeight - height
                width: parent.width
                line: view.lowerLine - y - Theme.tinyGap / 2
                header: view.controller
            }
        }

        Item {
            Layout.preferredWidth: Theme.picture * (view.controller.showsTickets ? 1.85 : 1.5)
            Layout.fillHeight: true

            RowLayout {
                y: view.upperLine - height / 2
                width: parent.width
                spacing: Theme.tinyGap

                HeaderBalance {
                    objectName: "coinButton"
                    textKey: "Coin"
                    box: view.controller.coins
                    Layout.preferredWidth: Theme.picture
                    onClicked: view.controller.OnCoinBtnClicked()
                }
                HeaderBalance {
                    objectName: "ticketButton"
                    textKey: "Energy"
                    box: view.controller.tickets
                    visible: view.controller.showsTickets
                    Layout.preferredWidth: Theme.picture * 0.76
                    onClicked: view.controller.OnTicketBtnClicked()
                }
            }
            HeaderXpBar {
                y: view.lowerLine - height / 2
                width: parent.width
                xpLevel: view.controller.headerXpLevel
            }
        }

        ViewHost {
            objectName: "missionsWidget"
            content: view.controller.missionsWidget
            visible: content !== null
            Layout.preferredWidth: Theme.touchTarget
            Layout.fillHeight: true
            Layout.leftMargin: -Theme.tinyGap
            Layout.rightMargin: -Theme.tinyGap
        }
    }
}
