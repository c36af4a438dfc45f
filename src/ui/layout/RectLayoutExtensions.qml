pragma Singleton
import QtQuick

// Sets an anchored item's insets from a handler. Each gives the item back.
QtObject {
    function top(rect: Item, y: real): Item {
        rect.anchors.topMargin = y
        return rect
    }

    function bottom(rect: Item, y: real): Item {
        rect.anchors.bottomMargin = y
        return rect
    }
}
