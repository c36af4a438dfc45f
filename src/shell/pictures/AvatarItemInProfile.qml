import QtQuick
import Pimora.Ui
import Pimora.Shell

// One cell of the list from which a player picks an avatar, a dig-map avatar or a group's icon.
TapArea {
    id: cell

    property alias avatarId: image.avatarId
    property alias groupIconId: image.groupIconId
    property alias zurAvatar: image.zurAvatar
    property alias size: image.size
    property bool isVip: false
    property bool selected: false
    readonly property bool isZurAvatar: zurAvatar !== ""

    padding: Theme.tinyGap
    Accessible.checked: selected
    contentItem: image

    PlayerAvatar {
        id: image

        size: Theme.touchTarget + Theme.gap
        vip: cell.isVip && cell.groupIconId < 0
        frameColor: cell.selected ? Theme.primary : vip ? Theme.reward : Theme.outline
    }
}
