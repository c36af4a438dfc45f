import QtQuick

// The canvas. Everything on it follows the language's direction.
Rectangle {
    LayoutMirroring.enabled: Theme.rtl
    LayoutMirroring.childrenInherit: true

    color: Theme.background
    clip: true
    transformOrigin: Item.TopLeft
}
