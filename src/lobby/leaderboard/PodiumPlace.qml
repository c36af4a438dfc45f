import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

// One step of the podium, and the player who hops onto it.
ColumnLayout {
    id: step

    // From 0, for the winner.
    property int place
    property LeaderboardItem item
    readonly property color metal: Theme.medals[place]
    readonly property color textColor: item?.isOwn ? Theme.ownRow : Theme.white

    spacing: Theme.tinyGap
    Layout.fillWidth: true
    Layout.preferredWidth: Theme.picture
    Layout.alignment: Qt.AlignBottom
    onItemChanged: hop.restart()

    TapArea {
        id: player

        objectName: "player"
        text: step.item?.playerName ?? ""
        visible: step.item !== null
        Layout.fillWidth: true
        onClicked: step.item.OpenProfile()
        contentItem: figure

        ColumnLayout {
            id: figure

            spacing: 0

            PlayerAvatar {
                avatarId: step.item?.avatarId ?? 0
                photoUrl: step.item?.photoUrl ?? ""
                size: step.place === 0 ? Theme.touchTarget + Theme.pageMargin : Theme.touchTarget
                frameColor: step.item?.isOwn ? Theme.ownRow : step.metal
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.tinyGap

                NumberAnimation on scale {
                    id: hop

                    from: 0.5
                    to: 1
                    duration: Theme.popDuration
                    easing.type: Easing.OutBack
                }
            }
            Label {
                objectName: "playerName"
                text: player.text
                lines: 1
                centered: true
                color: step.textColor
                font.bold: true
            }
            CaptionLabel {
                objectName: "headline"
                text: step.item?.headline ?? ""
                lines: 1
                centered: true
                color: step.item?.hasHeadline ? Theme.headline : Theme.noHeadline
                visible: text !== ""
            }
            CaptionLabel {
                objectName: "score"
                textKey: "Board_Points"
                values: [step.item?.score ?? 0]
                lines: 1
                centered: true
                color: step.textColor
            }
        }

        Art {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -Theme.gap }
            size: Theme.largeIcon + Theme.tinyGap
            name: step.place === 0 ? "crown" : ""
            z: 1
        }
    }
    Slab {
        implicitHeight: Theme.touchTarget + Theme.gap - step.place * Theme.wideGap
        radius: Theme.smallRadius
        color: step.metal
        lipColor: Theme.lipOf(color)
        glossy: true
        Layout.fillWidth: true

        TitleLabel {
            objectName: "rank"
            anchors.centerIn: parent
            text: step.item ? Texts.Number(step.item.rank) : ""
            color: Theme.ink
        }
    }
}
