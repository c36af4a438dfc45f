import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

// A game that somebody has opened a room for, with what it costs and pays, and the way in or the level it wants.
RowLayout {
    id: row

    // The row of the message list.
    property var entry
    property int index: -1
    readonly property bool mine: entry ? entry.mine : false
    readonly property bool showsSender: entry ? entry.showsSender : false
    readonly property string senderName: entry ? entry.senderName : ""
    readonly property var nameColor: entry ? entry.nameColor : undefined
    readonly property int avatarId: entry ? entry.avatarId : 0
    readonly property string photoUrl: entry ? entry.photoUrl : ""
    readonly property bool vip: entry ? entry.vip : false
    readonly property int level: entry ? entry.level : 0
    readonly property string time: entry ? entry.time : ""
    readonly property ChatGameMessageItem invitation: entry ? entry.invitation : null
    readonly property bool hasLockImage: entry ? entry.hasLockImage : false
    property ChatMessageList list

    layoutDirection: mine ? Qt.RightToLeft : Qt.LeftToRight
    spacing: Theme.tinyGap

    TapArea {
        objectName: "avatarButton"
        visible: row.showsSender
        padding: 0
        implicitWidth: Theme.smallPicture * 0.8
        implicitHeight: implicitWidth
        Layout.alignment: Qt.AlignTop
        textKey: "Chat_Profile"
        onClicked: row.list.AvatarClicked(row.index)

        contentItem: PlayerAvatar {
            size: Theme.smallPicture * 0.8
            avatarId: row.avatarId
            photoUrl: row.photoUrl
            vip: row.vip
            level: row.level
        }
    }

    ChatBubble {
        objectName: "bubbleImage"
        mine: row.mine
        color: row.mine ? Theme.primarySoft : Theme.surface
        textColor: Theme.text
        maximumWidth: Math.min(row.width * 0.8, Theme.popupWidth * 0.7)
        implicitWidth: maximumWidth

        CaptionLabel {
            objectName: "nameText"
            visible: row.showsSender
            text: row.senderName
            lines: 1
            font.bold: true
            color: row.nameColor !== undefined ? row.nameColor : Theme.primary
        }
        RowLayout {
            spacing: Theme.gap

            RemotePicture {
                objectName: "gameImage"
                path: row.invitation ? row.invitation.gameImage : ""
                implicitWidth: Theme.picture * 0.8
                implicitHeight: implicitWidth
                radius: Theme.smallRadius
                placeholderGlyph: "sports_esports"
            }
            ColumnLayout {
                spacing: Theme.tinyGap

                HeadingLabel {
                    objectName: "titleText"
                    text: row.invitation ? row.invitation.title : ""
                    lines: 2
                }
                CaptionLabel {
                    textKey: "Chat_InvitedYou"
                    visible: !row.mine
                    color: Theme.mutedText
                    lines: 1
                }
                Flow {
                    spacing: Theme.tinyGap
                    Layout.fillWidth: true

                    PriceChip {
                        objectName: "ticketText"
                        visible: row.invitation !== null && row.invitation.showsFee
                        amount: row.invitation ? row.invitation.feeCoins : 0
                        art: "coin"
                    }
                    Badge {
                        objectName: "freeText"
                        visible: row.invitation !== null && !row.invitation.showsFee
                        textKey: "Chat_Free"
                        color: Theme.success
                    }
                    Row {
                        spacing: Theme.tinyGap / 2
                        visible: row.invitation !== null && row.invitation.showsReward

                        Glyph { name: "emoji_events"; size: Theme.smallIcon; color: Theme.rewardLip; anchors.verticalCenter: parent.verticalCenter }
                        PriceChip {
                            objectName: "coinText"
                            amount: row.invitation ? row.invitation.rewardCoins : 0
                            art: "coin"
                        }
                    }
                    CaptionLabel {
                        objectName: "noReward"
                        visible: row.invitation !== null && !row.invitation.showsReward
                        textKey: "Chat_NoReward"
                        color: Theme.mutedText
                        width: implicitWidth
                    }
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            SuccessButton {
                objectName: "joinOrResumeGameButton"
                textKey: "Chat_Join"
                glyph: "play_arrow"
                compact: true
                visible: row.hasLockImage && row.invitation !== null && row.invitation.joinable
                onClicked: row.invitation.JoinGame()
                Layout.fillWidth: true
            }
            RowLayout {
                objectName: "lockImage"
                visible: row.hasLockImage && row.invitation !== null && row.invitation.locked
                spacing: Theme.tinyGap

                Glyph { name: "lock"; size: Theme.icon; color: Theme.mutedText }
                Label {
                    objectName: "neededLevelText"
                    text: Texts.Get("Chat_LevelNeeded", [row.invitation ? row.invitation.neededLevel : 0])
                    color: Theme.mutedText
                    lines: 1
                }
            }
            Badge {
                objectName: "countdownText"
                visible: row.invitation !== null && row.invitation.showsCountdown
                text: row.invitation ? Texts.Digits(row.invitation.countdownText) : ""
                color: Theme.reward
                Layout.alignment: Qt.AlignVCenter
            }
        }
        CaptionLabel {
            objectName: "timeText"
            text: Texts.Digits(row.time)
            color: Theme.mutedText
            lines: 1
            horizontalAlignment: Text.AlignRight
        }
    }

    Item { Layout.fillWidth: true }
}
