import QtQuick
import Pimora.Ui
import Pimora.Shell

// A player's photo, or else the chosen avatar, in the kit's frame. A group's icon goes in the same frame.
Avatar {
    property alias avatarId: image.avatarId
    property alias photoUrl: image.url
    property alias path: image.path
    property alias zurAvatar: image.zurAvatar
    property alias groupIconId: image.groupIconId
    property alias publicGroupIconId: image.publicGroupIconId
    readonly property alias ready: image.ready

    placeholder: image.ready ? "" : "avatar"

    ImageSetter {
        id: image

        anchors.fill: parent
        fillMode: PictureItem.Crop
    }
}
