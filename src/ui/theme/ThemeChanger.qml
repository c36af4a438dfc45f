import QtQuick

// For what the theme's own tokens don't cover: gives the `sprite` and `color` of the current look, and shows one of
// two items.
QtObject {
    id: changer

    property string lightSprite
    property string darkSprite
    property color lightTextColor
    property color darkTextColor
    property Item lightGo
    property Item darkGo

    readonly property string sprite: Theme.dark ? darkSprite : lightSprite
    readonly property color color: Theme.dark ? darkTextColor : lightTextColor

    readonly property list<Binding> switches: [
        Binding { target: changer.darkGo ? changer.lightGo : null; property: "visible"; value: !Theme.dark },
        Binding { target: changer.lightGo ? changer.darkGo : null; property: "visible"; value: Theme.dark }
    ]
}
