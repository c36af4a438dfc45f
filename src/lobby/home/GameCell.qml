import QtQuick
import Pimora.Ui

// The place of a game tile in the grid. Once it is wanted, it holds its tile for good.
Item {
    property bool wide: false
    property bool wanted: false
    // Set once, by make().
    property bool holdsTile: false
    // What a tile's picture and play button make it, before any tile of its kind has been made.
    readonly property real wideHeight: Theme.wideGameArt + 2 * Theme.tinyGap + Theme.lip
    readonly property real narrowHeight: Theme.gameArt + Theme.touchTarget + 3 * Theme.tinyGap + Theme.lip

    function make() {
        holdsTile = true
    }

    onWantedChanged: if (wanted) make()
    Component.onCompleted: if (wanted) make()
}
