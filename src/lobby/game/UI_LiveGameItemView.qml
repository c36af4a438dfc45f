import Pimora.Ui
import Pimora.Lobby

ListRow {
    required property UI_LiveGameItem controller

    objectName: "itemButton"
    glyph: "sports_esports"
    text: controller.gameName
    chevron: true
    onClicked: controller.OnLiveGameClick()
}
