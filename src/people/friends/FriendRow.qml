import QtQuick
import Pimora.Ui
import Pimora.Shell

// One friend of the friends sub-tab: a tap opens the friend's chat.
ListRow {
    id: row

    required property int index
    required property int userId
    required property string name
    required property int avatarId
    required property string photoUrl
    required property string headline
    required property bool hasHeadline
    required property int level
    required property bool vip
    required property bool online
    required property int channelId

    objectName: "friendButton"
    text: name
    subtitle: headline !== "" ? headline : "-"
    subtitleColor: hasHeadline ? Theme.headline : Theme.noHeadline
    Accessible.name: name

    leading: PlayerAvatar {
        objectName: "avatarImageSetter"
        avatarId: row.avatarId
        photoUrl: row.photoUrl
        vip: row.vip
        level: row.level

        Rectangle {
            objectName: "onlineStateDotImage"
            anchors { right: parent.right; bottom: parent.bottom }
            width: Theme.gap * 2
            height: width
            // Rounded only while it shows: the software renderer draws a rounded rectangle's corners even when it hides.
            radius: visible ? width / 2 : 0
            color: Theme.success
            border { color: Theme.surface; width: Theme.stroke }
            visible: row.online
        }
    }

    Item {
        implicitWidth: Theme.gap * 2
        implicitHeight: Theme.gap * 2

        RedDotMark {
            kind: RedDotType.FriendsAndGroups_FriendListItem
            code: row.channelId
        }
    }
}
