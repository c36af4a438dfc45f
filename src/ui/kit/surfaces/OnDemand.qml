import QtQuick

// Its one child exists only while it is `wanted`, and takes this item's place in the parent. For a large part of a view
// that is seldom seen. It is no Loader, because Qt 6.4's cannot make a bound component.
//
// With `kept`, a child once made stays and only hides while it is not wanted: for a card that a list hands from item
// to item as it scrolls, so that scrolling makes nothing afresh.
Repeater {
    id: onDemand

    property bool wanted: false
    property bool kept: false
    property bool made: false

    onWantedChanged: made = made || (kept && wanted)
    Component.onCompleted: made = made || (kept && wanted)
    model: wanted || made ? 1 : 0
    onItemAdded: (index, item) => {
        if (kept)
            item.visible = Qt.binding(() => onDemand.wanted);
    }
}
