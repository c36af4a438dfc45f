pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

// Tiles stand in pairs. The first is wide when it would be left over, and both are when there are only two.
GridLayout {
    id: grid

    required property GameTiles games

    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    Repeater {
        id: tiles

        model: grid.games.tiles

        GameTile {
            required property int index
            required property UI_GameItem modelData

            game: modelData
            wide: tiles.count === 2 || (index === 0 && tiles.count % 2 === 1)
            Layout.columnSpan: wide ? 2 : 1
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.picture
        }
    }
    EmptyState {
        textKey: "Lobby_No_Games"
        visible: tiles.count === 0
        Layout.columnSpan: 2
        Layout.topMargin: Theme.touchTarget
    }
}
