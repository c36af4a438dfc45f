pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

WindowCard {
    id: view

    required property ChatGameModeSelectionPanel controller

    window: controller
    title: controller.gameName
    closeName: "closeButton"
    dimName: "closeButton2"
    spacing: Theme.gap
    onDimClicked: controller.Back()

    RemotePicture {
        objectName: "gameImage"
        path: view.controller.gameBanner
        implicitHeight: Theme.picture
        radius: Theme.cardRadius
        fillMode: PictureItem.Crop
        placeholderGlyph: "sports_esports"
        Layout.fillWidth: true
    }
    Repeater {
        model: view.controller.cards

        ChatModeButton {
            required property int index
            required property ChatGameModeCard modelData

            objectName: "cardButton"
            card: modelData
            place: index
            onClicked: modelData.CardClicked()
        }
    }
}
