import QtQuick

// Holds the shadow of a sibling: it lies behind it, and is so much larger.
Item {
    required property Item targetOBJSize
    property real xOffset: 0
    property real yOffset: 0

    anchors.centerIn: targetOBJSize
    anchors.alignWhenCentered: false
    z: targetOBJSize.z - 1
    width: targetOBJSize.width + xOffset
    height: targetOBJSize.height + yOffset
}
