import QtQuick

// The hollow that a text field lies in.
Rectangle {
    property bool focused: false

    radius: Theme.cardRadius
    color: focused ? Theme.surface : Theme.dark ? Theme.well : Qt.tint(Theme.surface, Qt.alpha(Theme.background, 0.6))
    border.color: focused ? Theme.primary : Theme.outline
    border.width: Theme.stroke
}
