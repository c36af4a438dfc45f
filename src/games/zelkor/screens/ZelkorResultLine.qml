import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Games

// A player's figures on the result panel. Only the opponent's line can be tapped.
TapArea {
    id: line

    required property zelkorResultRow row
    property string prefix
    property bool crowned: false
    // The figures' columns, as wide as the wider of the two lines needs, so that they line up and leave the rest to
    // the name.
    readonly property real correctsNeeds: corrects.implicitWidth
    readonly property real scoreNeeds: score.implicitWidth
    property real correctsWidth: correctsNeeds
    property real scoreWidth: scoreNeeds

    signal opponentClicked

    objectName: prefix + "PlayerButton"
    text: row.name
    implicitHeight: Theme.touchTarget + Theme.tinyGap
    enabled: !row.isMe
    opacity: 1
    Layout.fillWidth: true
    onClicked: opponentClicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.cardRadius
        color: line.crowned ? Theme.rewardSoft : Theme.background
        border.color: line.crowned ? Theme.reward : Theme.outline
        border.width: Theme.stroke
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        PlayerAvatar {
            size: Theme.largeIcon + Theme.tinyGap
            photoUrl: line.row.avatar
            frameColor: line.row.isMe ? Theme.experience : Theme.quizRival
        }
        Label {
            objectName: line.prefix + "Name"
            text: line.row.name
            lines: 1
            font.bold: true
            fit: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
        }
        Badge {
            objectName: "resignedText"
            textKey: "Zelkor_Resigned"
            visible: line.row.resigned
        }
        RowLayout {
            spacing: Theme.tinyGap
            visible: !line.row.resigned
            Layout.fillWidth: false

            Glyph { name: "check_circle"; size: Theme.smallIcon; color: Theme.success }
            CaptionLabel {
                id: corrects

                objectName: line.prefix + "Corrects"
                text: Texts.Digits(line.row.corrects)
                lines: 1
                font.bold: true
                Layout.fillWidth: false
                Layout.preferredWidth: line.correctsWidth
            }
            Art { name: "star"; size: Theme.smallIcon }
            Label {
                id: score

                objectName: line.prefix + "Score"
                text: Texts.Number(line.row.score)
                lines: 1
                font.bold: true
                Layout.fillWidth: false
                Layout.preferredWidth: line.scoreWidth
            }
        }
    }
}
