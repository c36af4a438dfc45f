import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// An amount of coins, or of whatever `art` shows. Its pill is drawn at the screen's size (`Rounded`).
Rounded {
    id: chip

    property int amount: 0
    property string art: "coin"
    property string text: Texts.Number(amount)
    property alias textColor: label.color

    implicitWidth: row.implicitWidth + Theme.tinyGap + Theme.gap
    implicitHeight: 84
    radius: height / 2
    color: art === "coin" ? Theme.rewardSoft : Theme.primarySoft
    borderColor: art === "coin" ? Theme.reward : Theme.primaryOutline
    borderWidth: Theme.stroke / 2

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: Theme.tinyGap; rightMargin: Theme.gap }
        spacing: Theme.tinyGap

        Art { name: chip.art }
        Label {
            id: label

            text: chip.text
            lines: 1
            font.bold: true
        }
    }
}
