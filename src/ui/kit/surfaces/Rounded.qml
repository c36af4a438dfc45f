import QtQuick

// A Rectangle whose rounded ground is drawn at the screen's size and scaled up to the canvas: the software renderer
// keeps a picture of a rounded rectangle's corners at the rectangle's own size, which on the canvas is many times the
// screen's pixels (see Slab). Children lie on it as on a Rectangle.
Item {
    id: rounded

    property alias color: ground.color
    property real radius
    // The outline's width in the canvas's units.
    property real borderWidth: 0
    // Not an alias: Qt 6.4 crashes on a binding to an alias of a grouped property.
    property color borderColor: "black"
    // From the canvas to the screen's logical pixels, never above one.
    readonly property real shrink: Theme.canvasShrink

    Rectangle {
        id: ground

        width: rounded.width * rounded.shrink
        height: rounded.height * rounded.shrink
        scale: 1 / rounded.shrink
        transformOrigin: Item.TopLeft
        radius: rounded.radius * rounded.shrink
        border.width: rounded.borderWidth * rounded.shrink
        border.color: rounded.borderColor
    }
}
