import QtQuick
import Pimora.Ui
import Pimora.People

// Another player's profile over its games, of which only those in sight are made. Qt 6.4 cannot make a header of a
// bound component, so this file stays without that pragma.
ItemList {
    id: list

    required property OthersProfilePanel controller

    objectName: "gamesParent"
    model: controller.games
    spacing: Theme.gap
    empty: false
    cacheBuffer: 0
    delegate: GameItemInProfileView {}

    header: OthersProfileHeader {
        width: ListView.view.width
        controller: list.controller // qmllint disable unqualified
        // A list keeps its place when its header grows, as this one does when the profile comes, which would leave
        // the top of the card out of sight. The list's origin has already moved up with the header: going there at
        // once makes only the games in sight, where positioning the view at its beginning first laid the games out
        // from the top of the list and made a screen of them.
        onHeightChanged: if (!ListView.view.moving) ListView.view.contentY = ListView.view.originY
    }
}
