import QtQuick
import Pimora.Ui

// A rank, on gold, silver or bronze for the first three, drawn at the screen's size (`Rounded`).
Rounded {
    id: medal

    property int rank
    readonly property bool won: rank >= 1 && rank <= Theme.medals.length

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + Theme.gap)
    implicitHeight: Theme.icon + Theme.tinyGap
    radius: height / 2
    color: won ? Theme.medals[rank - 1] : "transparent"
    borderColor: Theme.lipOf(color)
    borderWidth: won ? Theme.stroke : 0

    Label {
        id: label

        objectName: "rank"
        anchors.centerIn: parent
        text: Texts.Number(medal.rank)
        lines: 1
        color: medal.won ? Theme.ink : Theme.mutedText
        font.bold: true
    }
}
