import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// A friend to send a gift to: the count sent today against the day's limit, and the gift button.
GiftRowFrame {
    id: row

    required property FriendsListItemForEvent item

    objectName: "friendItem"
    holder: item?.holderImage ?? ""
    name: item?.friendName ?? ""
    nameColor: item?.textColor ?? Theme.ink
    headline: item?.headlineText ?? ""
    headlineColor: item?.hasHeadline ? Theme.headline : Theme.noHeadline

    leading: PlayerAvatar {
        objectName: "avatarImageSetter"
        avatarId: row.item?.avatarId ?? 0
        photoUrl: row.item?.photoUrl ?? ""
        vip: row.item?.isVip ?? false
        level: row.item?.levelText ?? 0
    }

    CaptionLabel {
        objectName: "limitText"
        text: Texts.Digits(row.item?.limitText ?? "")
        color: row.onArt ? row.item?.textColor ?? Theme.ink : Theme.text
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
                opacity: 0.85
                visible: row.item?.deactive ?? false
            }
        }
    }
}
