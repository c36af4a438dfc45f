import QtQuick

// A rounded face that stands on a darker lip and sinks onto it. Children lie on the face.
Item {
    id: slab

    default property alias content: face.data
    property color color: Theme.surface
    property color lipColor: Theme.surfaceLip
    property real lip: Theme.lip
    property real radius: Theme.cardRadius
    property bool sunk: false
    property bool glossy: false
    property alias border: face.border
    property real drop: sunk ? lip * 0.75 : 0

    Behavior on drop {
        enabled: slab.visible
        NumberAnimation { duration: Theme.pressDuration }
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: slab.lip
        radius: slab.radius
        color: slab.lipColor
    }

    Rectangle {
        id: face

        y: slab.drop
        width: slab.width
        height: slab.height - slab.lip
        radius: slab.radius
        color: slab.color
        gradient: slab.glossy ? sheen : null

        Gradient {
            id: sheen

            GradientStop { position: 0; color: Qt.tint(slab.color, Theme.sheen) }
            GradientStop { position: 0.45; color: slab.color }
        }
        Art {
            x: slab.radius * 0.24
            y: x
            size: slab.radius * 1.5
            name: slab.glossy ? "glint" : ""
        }
    }
}
