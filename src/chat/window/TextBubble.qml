import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

// A text or a sticker in a chat, with who wrote it and when. A long press on somebody else's offers to report it.
RowLayout {
    id: row

    // The row of the message list.
    property var entry
    property int index: -1
    readonly property bool mine: entry ? entry.mine : false
    readonly property bool showsSender: entry ? entry.showsSender : false
    readonly property string content: entry ? entry.content : ""
    readonly property bool isSticker: entry ? entry.isSticker : false
    readonly property string stickerPack: entry ? entry.stickerPack : ""
    readonly property string stickerFile: entry ? entry.stickerFile : ""
    readonly property bool isEmoji: entry ? entry.isEmoji : false
    readonly property string senderName: entry ? entry.senderName : ""
    readonly property var nameColor: entry ? entry.nameColor : undefined
    readonly property int avatarId: entry ? entry.avatarId : 0
    readonly property string photoUrl: entry ? entry.photoUrl : ""
    readonly property bool vip: entry ? entry.vip : false
    readonly property int level: entry ? entry.level : 0
    readonly property string headline: entry ? entry.headline : ""
    readonly property bool hasHeadline: entry ? entry.hasHeadline : false
    readonly property string time: entry ? entry.time : ""
    readonly property var bubbleColor: entry ? entry.bubbleColor : undefined
    readonly property var textColor: entry ? entry.textColor : undefined
    property ChatMessageList list
    property bool inGame: false

    readonly property color face: bubbleColor !== undefined ? bubbleColor : mine ? Theme.primary : Theme.surface
    readonly property color ink: textColor !== undefined ? textColor : mine ? Theme.accentText : Theme.text
    readonly property real avatarSize: inGame ? Theme.smallIcon * 2 : Theme.smallPicture * 0.8

    layoutDirection: mine ? Qt.RightToLeft : Qt.LeftToRight
    spacing: Theme.tinyGap

    // Made only where it shows: in a friend's chat no row names its sender. The avatar reads the row by its id, which
    // Qt 6.4 does not let a Loader's bound component do, so the check is quieted here.
    // qmllint disable unqualified
    Loader {
        active: row.showsSender
        visible: active
        Layout.alignment: Qt.AlignTop

        sourceComponent: TapArea {
            objectName: "avatarButton"
            padding: 0
            implicitWidth: row.avatarSize
            implicitHeight: row.avatarSize
            textKey: "Chat_Profile"
            onClicked: row.list.AvatarClicked(row.index)

            contentItem: PlayerAvatar {
                objectName: "avatarImageSetter"
                size: row.avatarSize
                avatarId: row.avatarId
                photoUrl: row.photoUrl
                vip: row.vip
                level: row.inGame ? 0 : row.level
            }
        }
    }

    ChatBubble {
        objectName: "bubbleImage"
        mine: row.mine
        color: row.face
        textColor: row.ink
        bare: row.isSticker
        maximumWidth: row.width * 0.78

        LongClick { onLongClick: row.list.LongClicked(row.index) }

        // The sender's name and the sticker are made only for the rows that show them.
        Loader {
            active: row.showsSender
            visible: active
            Layout.fillWidth: true

            sourceComponent: RowLayout {
                spacing: Theme.tinyGap

                CaptionLabel {
                    objectName: "nameText"
                    text: row.senderName
                    lines: 1
                    font.bold: true
                    color: row.nameColor !== undefined ? row.nameColor : row.inGame ? row.ink : Theme.primary
                    Layout.fillWidth: false
                    Layout.maximumWidth: Theme.picture * 1.5
                }
                CaptionLabel {
                    objectName: "headlineText"
                    text: row.headline
                    lines: 1
                    visible: !row.inGame && text !== ""
                    color: row.hasHeadline ? Theme.headline : Theme.noHeadline
                }
            }
        }
        Label {
            objectName: "contentText"
            text: row.content
            color: row.ink
            visible: !row.isSticker
            Layout.fillWidth: false
            Layout.maximumWidth: row.width * 0.78 - 2 * Theme.wideGap
        }
        Loader {
            active: row.isSticker
            visible: active

            sourceComponent: ImageSetter {
                objectName: "stickerImage"
                stickerPackName: row.stickerPack
                stickerName: row.stickerFile
                implicitWidth: row.isEmoji ? Theme.largeIcon * 1.5 : Theme.picture
                implicitHeight: implicitWidth
            }
        }
        CaptionLabel {
            objectName: "timeText"
            text: Texts.Digits(row.time)
            color: row.isSticker ? Theme.mutedText : row.ink
            opacity: 0.8
            lines: 1
            horizontalAlignment: Text.AlignRight
        }
    }

    Item { Layout.fillWidth: true }
}
