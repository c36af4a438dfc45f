import QtQuick
import Pimora.Ui
import Pimora.Shell

// One seat of a table's card.
Item {
    id: seat

    // Null for a free seat.
    property var player: null
    property bool isOwner: false
    readonly property real size: Math.min(Theme.largeIcon + Theme.tinyGap, width - Theme.tinyGap)

    implicitHeight: size + name.height

    Rectangle {
        objectName: "freeSeat"
        anchors.fill: avatar
        radius: seat.size / 4
        color: Theme.well
        visible: !seat.player

        Glyph { anchors.centerIn: parent; name: "event_seat"; size: seat.size / 2; color: Theme.primaryOutline }
    }
    PlayerAvatar {
        id: avatar

        objectName: seat.isOwner ? "ownerAvatar" : "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        size: seat.size
        avatarId: seat.player?.avatar ?? -1
        photoUrl: seat.player?.photoUrl ?? ""
        level: seat.player?.level ?? 0
        vip: seat.player?.isVip ?? false
        frameColor: vip ? Theme.reward : seat.isOwner ? Theme.primary : Theme.outline
        visible: !!seat.player
    }
    CaptionLabel {
        id: name

        objectName: seat.isOwner ? "ownerName" : "name"
        anchors { left: parent.left; right: parent.right; top: avatar.bottom; margins: Theme.stroke }
        height: Theme.smallIcon
        text: seat.player?.name ?? ""
        lines: 1
        centered: true
        color: seat.isOwner ? Theme.text : Theme.mutedText
        font.bold: seat.isOwner
    }
}
