import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Games

// A player's plate. The two face each other, with their avatars on the outside.
Rectangle {
    id: corner

    required property ZelkorAvatarHolder holder
    property color accent
    property bool facesBack: false

    implicitWidth: Theme.picture
    implicitHeight: Theme.picture + Theme.gap
    radius: Theme.pageMargin
    color: Theme.quizPlate
    border.color: accent
    border.width: Theme.stroke
    Layout.fillWidth: true
    Component.onCompleted: holder.scoreTarget.landing = score

    Spinner {
        anchors.centerIn: parent
        colors: [Theme.experience, Theme.reward, Theme.quizRival]
        visible: !corner.holder.isSeated
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: stars.top }
        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.tinyGap }
        spacing: Theme.tinyGap
        layoutDirection: corner.facesBack ? Qt.RightToLeft : Qt.LeftToRight
        visible: corner.holder.isSeated

        TapArea {
            objectName: "avatarButton"
            text: corner.holder.playerName
            onClicked: corner.holder.AvatarClicked()

            PlayerAvatar {
                objectName: "avatar"
                size: Theme.touchTarget
                photoUrl: corner.holder.avatar
                vip: corner.holder.isVip
                level: corner.holder.level
                frameColor: vip ? Theme.reward : corner.accent
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Each line has a fixed height, because the Persian font's own is half as much again.
            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }

                CaptionLabel {
                    objectName: "playerName"
                    width: parent.width
                    height: Theme.smallIcon
                    text: corner.holder.playerName
                    lines: 1
                    centered: true
                    color: Theme.white
                    font.bold: true
                }
                CaptionLabel {
                    objectName: "headline"
                    width: parent.width
                    height: Theme.smallIcon
                    text: corner.holder.headline
                    lines: 1
                    centered: true
                    color: corner.holder.hasHeadline ? Theme.headline : Theme.noHeadline
                    visible: text !== ""
                }
                TitleLabel {
                    id: score

                    objectName: "playerScore"
                    width: parent.width
                    height: Theme.icon + Theme.tinyGap
                    text: Texts.Number(corner.holder.playerScore)
                    lines: 1
                    centered: true
                    color: Theme.reward
                    scale: corner.holder.scoreTarget.scale
                }
            }
        }
    }

    ZelkorStarBar {
        id: stars

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        holder: corner.holder
        visible: corner.holder.isSeated
    }

    Badge {
        objectName: "ownerBadge"
        anchors { verticalCenter: parent.bottom; verticalCenterOffset: Theme.lip }
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: (corner.facesBack ? -1 : 1) * corner.width / 3
        textKey: "Zelkor_Owner"
        color: corner.accent
        visible: corner.holder.isOwner
    }
}
