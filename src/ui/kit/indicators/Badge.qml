import QtQuick
import Pimora.Ui

// A small pill with a word, or with a count, in which case it hides at zero. Its pill is drawn at the screen's size
// (`Rounded`).
Rounded {
    id: badge

    property int count: 0
    property int maximum: 99
    property string textKey
    property string text: textKey ? Texts.Get(textKey)
                        : count > maximum ? Texts.Number(maximum) + "+"
                        : count > 0 ? Texts.Number(count) : ""

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + Theme.wideGap)
    implicitHeight: 60
    // A badge hides at zero, and the software renderer draws a rounded rectangle's corners even then.
    radius: visible ? height / 2 : 0
    color: Theme.danger
    visible: text !== ""

    CaptionLabel {
        id: label

        anchors.centerIn: parent
        text: badge.text
        color: Theme.textOn(badge.color)
        font.bold: true
    }
}
