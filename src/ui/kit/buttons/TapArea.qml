import QtQuick
import Pimora.Ui

// The base of everything tappable. On its own it makes a button of its children, and its text only names it.
TapItem {
    id: area

    property string textKey
    property var values: []
    property real pressScale: 0.95

    text: textKey ? Texts.Get(textKey, values) : ""
    implicitWidth: Math.max(Theme.touchTarget, implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? pressScale : 1
    Accessible.role: Accessible.Button
    Accessible.name: text

    Behavior on scale {
        enabled: area.visible
        NumberAnimation { duration: Theme.pressDuration }
    }
}
