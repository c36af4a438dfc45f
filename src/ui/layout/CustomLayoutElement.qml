import QtQuick

// Asks its layout for the size that its one child prefers, up to a maximum.
Item {
    id: element

    default property Item content
    property real maxWidth: Infinity
    property real maxHeight: Infinity

    implicitWidth: Math.min(content?.implicitWidth ?? 0, maxWidth)
    implicitHeight: Math.min(content?.implicitHeight ?? 0, maxHeight)
    children: content ? [content] : []

    Component.onCompleted: content.anchors.fill = element
}
