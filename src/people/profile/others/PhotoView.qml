import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The picture of a profile, as large as the screen allows. A tap anywhere, or back, closes it.
TapArea {
    id: photo

    required property OthersProfilePanel controller

    objectName: "photoView"
    textKey: "Close"
    anchors.fill: parent
    pressScale: 1
    visible: controller.photoViewShown
    onClicked: photo.controller.ClosePhotoView()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: Theme.popupDim
    }
    PlayerAvatar {
        objectName: "photoImage"
        anchors.centerIn: parent
        size: parent.width - 2 * Theme.pageMargin
        avatarId: photo.controller.avatarId
        photoUrl: photo.controller.photoUrl
        vip: photo.controller.isVip
    }
    IconButton {
        objectName: "closePhotoBtn"
        anchors { top: parent.top; right: parent.right; margins: Theme.pageMargin; topMargin: Theme.headerHeight }
        textKey: "Close"
        glyph: "close"
        round: true
        onClicked: photo.controller.ClosePhotoView()
    }
}
