import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

// A hollow that waits for a player, who pops into it.
Rectangle {
    id: holder

    required property PlayerInfoHolderInMatchmaking seat
    property bool own: false
    // The two columns face each other, with their avatars on the outside.
    property bool facesBack: false

    implicitWidth: Theme.picture
    implicitHeight: Theme.smallPicture + 2 * Theme.gap
    radius: Theme.cardRadius
    color: Theme.well
    state: seat.infoIsSet ? "LoadingToFoundState_Switch" : "InfoHolderIdle"
    Layout.fillWidth: true

    states: [
        State { name: "InfoHolderIdle" },
        State { name: "LoadingToFoundState_Switch" }
    ]
    transitions: Transition {
        to: "LoadingToFoundState_Switch"

        NumberAnimation {
            target: card
            property: "scale"
            from: 0.4
            to: 1
            duration: Theme.popDuration
            easing.type: Easing.OutBack
        }
    }

    Spinner {
        objectName: "deactiveObject"
        anchors.centerIn: parent
        size: Theme.largeIcon
        visible: !holder.seat.infoIsSet
    }

    Slab {
        id: card

        objectName: "activeObject"
        anchors.fill: parent
        lip: Theme.lip * 0.75
        color: holder.own ? Theme.primarySoft : Theme.rewardSoft
        lipColor: holder.own ? Theme.primary : Theme.reward
        border.color: lipColor
        border.width: Theme.stroke
        visible: holder.seat.infoIsSet

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.lip * 1.5
            spacing: Theme.tinyGap
            layoutDirection: holder.facesBack ? Qt.RightToLeft : Qt.LeftToRight

            PlayerAvatar {
                objectName: "userAvatar"
                avatarId: holder.seat.avatarId
                photoUrl: holder.seat.photoUrl
                size: Theme.smallPicture - Theme.tinyGap
                frameColor: card.lipColor
            }
            ColumnLayout {
                spacing: 0

                CaptionLabel {
                    objectName: "userName"
                    text: holder.seat.userName
                    lines: 1
                    centered: true
                    color: Theme.text
                    font.bold: true
                }
                CaptionLabel {
                    objectName: "headline"
                    text: holder.seat.headline
                    lines: 1
                    centered: true
                    visible: text !== ""
                }
            }
        }
    }
}
