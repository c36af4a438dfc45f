import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

// Tiles stand in pairs. The first is wide when it would be left over, and both are when there are only two.
//
// Most tiles lie below the fold, so a tile is made only when its place comes into sight, and is kept from then on. The
// first is always made, for whatever points at a game. Until then a place is as tall as a made tile of its kind, or
// failing one, as its picture and play button make it, so that nothing in sight moves.
GridLayout {
    id: grid

    required property GameTiles games
    // How far down the grid is in sight, in its own units, once it has been laid out.
    property real sightBottom: Infinity
    property real madeWideHeight: 0
    property real madeNarrowHeight: 0

    // Makes every tile at once, for a scroll to the last of them.
    function makeAll() {
        for (let index = 0; index < tiles.count; ++index)
            (tiles.itemAt(index) as GameCell)?.make()
    }

    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    // Qt 6.4's Loader cannot make a bound component, so this file's are not bound, and a tile reads its place by id.
    // qmllint disable unqualified
    Repeater {
        id: tiles

        model: grid.games.tiles

        GameCell {
            id: cell

            required property int index
            required property UI_GameItem modelData

            wide: tiles.count === 2 || (index === 0 && tiles.count % 2 === 1)
            // A place is at the top until the grid has been laid out, which gives it its width.
            wanted: index === 0 || (width > 0 && y < grid.sightBottom + Theme.touchTarget)
            readonly property real unmadeHeight: wide ? grid.madeWideHeight || wideHeight
                                                      : grid.madeNarrowHeight || narrowHeight

            implicitHeight: tile.item ? (tile.item as GameTile).implicitHeight : unmadeHeight
            Layout.columnSpan: wide ? 2 : 1
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.picture

            Loader {
                id: tile

                anchors.fill: parent
                active: cell.holdsTile
                sourceComponent: GameTile {
                    game: cell.modelData
                    wide: cell.wide
                    onImplicitHeightChanged: {
                        if (wide)
                            grid.madeWideHeight = implicitHeight
                        else
                            grid.madeNarrowHeight = implicitHeight
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
    EmptyState {
        textKey: "Lobby_No_Games"
        visible: tiles.count === 0
        Layout.columnSpan: 2
        Layout.topMargin: Theme.touchTarget
    }
}
