import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Games

// The verdict that is stamped on the card's upper edge.
Slab {
    id: stamp

    property int banner
    property int negativePoint

    // The last one, which it keeps while it shrinks away.
    property int shown
    readonly property bool wrong: shown === ZelkorUI.WrongAnswer
    readonly property bool penalised: wrong && negativePoint !== 0
    readonly property var look: ({
        [ZelkorUI.None]: {},
        [ZelkorUI.GameStarted]: { name: "gameStartedBanner", glyph: "flag", color: Theme.reward, textKey: "Zelkor_Started" },
        [ZelkorUI.CorrectAnswer]: { name: "correctAnswerBanner", glyph: "check_circle", color: Theme.success, textKey: "Zelkor_Correct" },
        [ZelkorUI.WrongAnswer]: { name: "wrongAnswerBanner", glyph: "cancel", color: Theme.danger, textKey: "Zelkor_Wrong" },
        [ZelkorUI.TimesUp]: { name: "timesUpBanner", glyph: "alarm", color: Theme.headline, textKey: "Zelkor_Times_Up" }
    })[shown]
    readonly property color ink: wrong || shown === ZelkorUI.CorrectAnswer ? Theme.accentText : Theme.ink

    // With the penalty's line under the verdict.
    readonly property real tallest: Theme.touchTarget + Theme.gap

    objectName: look.name ?? ""
    width: words.implicitWidth + 2 * Theme.pageMargin
    height: penalised ? tallest : Theme.smallPicture
    radius: Theme.pageMargin
    color: look.color ?? Theme.reward
    lipColor: Theme.lipOf(color)
    glossy: true
    rotation: -3
    scale: banner === ZelkorUI.None ? 0 : 1
    visible: scale > 0
    onBannerChanged: if (banner !== ZelkorUI.None) shown = banner

    Behavior on scale {
        id: pop

        NumberAnimation { duration: Theme.popDuration; easing.type: pop.targetValue ? Easing.OutBack : Easing.InBack }
    }

    RowLayout {
        id: words

        anchors.centerIn: parent
        spacing: Theme.gap

        Glyph { name: stamp.look.glyph ?? ""; color: stamp.ink }
        ColumnLayout {
            spacing: 0

            TitleLabel {
                objectName: !stamp.wrong ? "" : stamp.penalised ? "wrongAnswerTextInBanner2" : "wrongAnswerTextInBanner1"
                textKey: stamp.penalised ? "Zelkor_Wrong_Penalised" : stamp.look.textKey ?? ""
                lines: 1
                color: stamp.ink
                Layout.preferredHeight: Theme.icon + Theme.tinyGap
            }
            Row {
                spacing: Theme.tinyGap
                visible: stamp.penalised

                PenaltyWord { objectName: "wrongAnswerTextInBanner3"; textKey: "Zelkor_Penalty" }
                PenaltyWord { objectName: "negativePointInWrongAnswerBannerText"; text: Texts.Number(stamp.negativePoint) }
                PenaltyWord { objectName: "wrongAnswerTextInBanner4"; textKey: "Zelkor_Points" }
            }
        }
    }

    component PenaltyWord: CaptionLabel {
        height: Theme.smallIcon
        color: Theme.accentText
        font.bold: true
    }
}
