import QtQuick
import Pimora.Ui

// A level's number on its star: grey for the level left behind, lit for the one reached.
Item {
    id: star

    property string text
    property bool reached

    implicitWidth: Theme.picture
    implicitHeight: Theme.picture

    Art {
        anchors.fill: parent
        name: star.reached ? "star" : "star-empty"
    }
    DisplayLabel {
        anchors.centerIn: parent
        text: Texts.Digits(star.text)
        centered: true
    }
}
