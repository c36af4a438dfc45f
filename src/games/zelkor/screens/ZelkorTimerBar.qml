import QtQuick
import Pimora.Ui
import Pimora.Games

// The time that is left to answer. Its stopwatch rattles through the last third.
Rectangle {
    id: timer

    required property ZelkorRound round

    implicitHeight: Theme.largeIcon - Theme.tinyGap
    radius: height / 2
    color: Theme.quizPlate

    Art {
        id: stopwatch

        anchors { left: parent.left; bottom: parent.bottom; leftMargin: -Theme.tinyGap; bottomMargin: -Theme.lip / 2 }
        size: Theme.largeIcon + Theme.tinyGap
        name: "quiz/stopwatch"

        SequentialAnimation on rotation {
            running: timer.visible && Theme.onScreen && timer.round.canAnswer && timer.round.urgency === ZelkorRound.LastChance
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: -12; duration: Theme.pressDuration }
            NumberAnimation { to: 12; duration: 2 * Theme.pressDuration }
            NumberAnimation { to: 0; duration: Theme.pressDuration }
        }
    }
    ProgressBar {
        objectName: "timerFillImage"
        anchors { left: stopwatch.right; right: seconds.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.tinyGap }
        height: Theme.smallIcon
        value: timer.round.timerFill
        color: Theme.sheen
        border.width: 0
        fillColor: [Theme.quizTimerCalm, Theme.quizTimerHurry, Theme.quizTimerLastChance][timer.round.urgency]
    }
    HeadingLabel {
        id: seconds

        objectName: "timerText"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.tinyGap }
        width: Theme.touchTarget + Theme.gap
        text: Texts.Digits(timer.round.timerText)
        lines: 1
        centered: true
        color: Theme.white
    }
}
