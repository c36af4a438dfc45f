pragma ComponentBehavior: Bound
import QtQuick

// A rounded face that stands on a darker lip and sinks onto it. Children lie on the face.
//
// The software renderer keeps a picture of each rounded rectangle's corners at the rectangle's own size, which on the
// canvas is many times what the screen shows. So the lip and the face are drawn at the screen's size and scaled up to
// the canvas, and their corners cost what they show.
Item {
    id: slab

    // A Rectangle's border, in the canvas's units.
    component Outline: QtObject {
        property color color: "transparent"
        property real width: 0
    }

    default property alias content: face.data
    property color color: Theme.surface
    property color lipColor: Theme.surfaceLip
    property real lip: Theme.lip
    property real radius: Theme.cardRadius
    property bool sunk: false
    property bool glossy: false
    // The face's outline, set as a Rectangle's border is.
    readonly property Outline border: Outline {}
    property real drop: sunk ? lip * 0.75 : 0
    // From the canvas to the screen's logical pixels, never above one.
    readonly property real shrink: Theme.canvasShrink

    Behavior on drop {
        enabled: slab.visible
        NumberAnimation { duration: Theme.pressDuration }
    }

    Rectangle {
        y: slab.lip
        width: slab.width * slab.shrink
        height: (slab.height - slab.lip) * slab.shrink
        scale: 1 / slab.shrink
        transformOrigin: Item.TopLeft
        radius: slab.radius * slab.shrink
        color: slab.lipColor
    }

    Item {
        id: face

        y: slab.drop
        width: slab.width
        height: slab.height - slab.lip

        // Rounded only while it shows: the software renderer draws a hidden rectangle's corners all the same.
        Rectangle {
            visible: !slab.glossy
            width: face.width * slab.shrink
            height: face.height * slab.shrink
            scale: 1 / slab.shrink
            transformOrigin: Item.TopLeft
            radius: slab.glossy ? 0 : slab.radius * slab.shrink
            color: slab.color
            border.color: slab.border.color
            border.width: slab.border.width * slab.shrink
        }
        // A glossy face, with its sheen and glint, is drawn in the plain one's place, and made only while it shows.
        OnDemand {
            wanted: slab.glossy

            Item {
                Rectangle {
                    width: face.width * slab.shrink
                    height: face.height * slab.shrink
                    scale: 1 / slab.shrink
                    transformOrigin: Item.TopLeft
                    radius: slab.radius * slab.shrink
                    color: slab.color
                    border.color: slab.border.color
                    border.width: slab.border.width * slab.shrink
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.tint(slab.color, Theme.sheen) }
                        GradientStop { position: 0.45; color: slab.color }
                    }
                }
                Art {
                    x: slab.radius * 0.24
                    y: x
                    size: slab.radius * 1.5
                    name: "glint"
                }
            }
        }
    }
}
