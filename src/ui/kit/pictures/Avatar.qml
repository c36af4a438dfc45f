pragma ComponentBehavior: Bound
import QtQuick

// A player's picture in its frame. The picture is `source` or a child, and the placeholder shows until it does.
Item {
    id: avatar

    default property alias picture: opening.data
    property alias source: image.source
    property alias placeholder: placeholder.name
    property real size: Theme.smallPicture
    property bool vip: false
    property int level: 0
    property color frameColor: vip ? Theme.reward : Theme.outline

    implicitWidth: size
    implicitHeight: size

    Item {
        id: opening

        anchors.fill: parent
        anchors.margins: frame.borderWidth - 1
        clip: true

        Art {
            id: placeholder

            anchors.fill: parent
            name: "avatar"
            visible: image.status !== Image.Ready
        }
        Image {
            id: image

            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: Math.ceil(avatar.size * Theme.pixelScale)
        }
    }

    // Just thick enough to cover the picture's corners, which rounds them without a mask. Drawn at the screen's size,
    // as the picture of its corners is made anew each time a window shows it.
    Rounded {
        id: frame

        anchors.fill: parent
        radius: avatar.size * 0.25
        color: "transparent"
        borderColor: avatar.frameColor
        borderWidth: Math.ceil(avatar.size * 0.075) + 1
    }

    // A board's or a list's avatars seldom have a crown or a level, so those are made only for the avatars that do.
    OnDemand {
        wanted: avatar.vip

        Art {
            objectName: "avatarCrown"
            anchors.horizontalCenter: avatar.left
            anchors.horizontalCenterOffset: avatar.size * 0.14
            y: -size * 0.48
            size: avatar.size * 0.46
            rotation: Theme.rtl ? 22 : -22
            name: "crown"
        }
    }
    OnDemand {
        wanted: avatar.level > 0

        Badge {
            objectName: "avatarLevel"
            anchors.right: avatar.right
            anchors.bottom: avatar.bottom
            anchors.margins: -Theme.lip / 2
            count: avatar.level
            maximum: 999
            color: Theme.primary
            borderColor: Theme.surface
            borderWidth: Theme.stroke
            scale: Math.min(1, avatar.size / 156)
            transformOrigin: Theme.rtl ? Item.BottomLeft : Item.BottomRight
        }
    }
}
