import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// A friend to send a gift to, on the event's row picture.
ListRow {
    id: row

    required property FriendsListItemForEvent item

    objectName: "friendItem"
    text: item?.friendName ?? ""
    subtitle: item?.headlineText ?? ""
    subtitleColor: item?.hasHeadline ? Theme.headline : Theme.noHeadline
    tappable: false
    background: RemotePicture {
        objectName: "holderImage"
        path: row.item?.holderImage ?? ""
        fillMode: PictureItem.Stretch
        placeholderGlyph: ""
    }

    leading: PlayerAvatar {
        objectName: "avatarImageSetter"
        avatarId: row.item?.avatarId ?? 0
        photoUrl: row.item?.photoUrl ?? ""
        vip: row.item?.isVip ?? false
        level: row.item?.levelText ?? 0
    }

    Label {
        objectName: "limitText"
        text: row.item?.limitText ?? ""
        color: row.item?.textColor ?? Theme.text
        font.bold: true
        lines: 1
        Layout.fillWidth: false
    }
    TapArea {
        objectName: "giftBtn"
        implicitWidth: Theme.touchTarget * 1.5
        implicitHeight: Theme.touchTarget
        text: Texts.Get("Gift_Send")
        enabled: !(row.item?.deactive ?? true)
        onClicked: row.item.GiftClicked()

        background: RemotePicture {
            path: row.item?.giftBtnImage ?? ""
            fillMode: PictureItem.Stretch
            placeholderGlyph: ""
        }
        contentItem: Item {
            RemotePicture {
                objectName: "giftIcon"
                anchors.centerIn: parent
                path: row.item?.giftIcon ?? ""
                size: Theme.icon
                placeholderGlyph: "redeem"
            }
            Rectangle {
                objectName: "deactiveImage"
                anchors.fill: parent
                radius: height / 2
                color: Theme.disabled
                opacity: 0.8
                visible: row.item?.deactive ?? false
            }
        }
    }
}
