import QtQuick
import Pimora.Ui
import Pimora.Games

// The statement, or the hint while the game waits. It is edge-on at the moment when the statement changes.
Item {
    id: card

    required property ZelkorUI table
    // How far from the upper and the lower edge a statement keeps clear, for what is stamped or set on them. The hint
    // comes before any of that.
    property real band: Theme.largeIcon
    readonly property real margin: hasQuestion ? band : Theme.largeIcon

    readonly property ZelkorLogic logic: table.zelkorLogic
    readonly property bool hasQuestion: logic.round.questionNumber > 0
    readonly property bool parchment: table.lettering === ZelkorUI.TileworkSkin

    Slab {
        anchors.fill: parent
        radius: Theme.popupRadius
        lip: Theme.lip * 1.5
        color: card.parchment ? Theme.quizParchment : Theme.white
        lipColor: card.parchment ? Theme.rewardLip : Theme.quizCardLip
        border.color: Theme.reward
        border.width: card.parchment ? Theme.lip : 0
        transform: Scale {
            id: turn

            origin.x: card.width / 2
        }

        TitleLabel {
            objectName: "questionText"
            anchors { fill: parent; margins: Theme.pageMargin; topMargin: card.margin; bottomMargin: card.margin }
            text: card.hasQuestion ? card.logic.round.question : Texts.Get("Zelkor_Hint", [card.logic.waitingSeconds])
            centered: true
            font.pixelSize: (Theme.titleSize + Theme.displaySize) / 2
            fit: Text.Fit
            minimumPixelSize: Theme.captionSize
            elide: Text.ElideRight
            color: card.parchment ? Theme.quizParchmentText
                 : card.table.lettering === ZelkorUI.Waiting ? Theme.quizHint
                 : card.table.lettering === ZelkorUI.Playing ? Theme.quizQuestion : Theme.ink
        }
    }

    Slab {
        objectName: "questionNumberPlate"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: Theme.gap }
        width: Theme.picture
        height: Theme.largeIcon
        radius: Theme.pageMargin
        lip: Theme.lip * 0.75
        color: Theme.reward
        lipColor: Theme.rewardLip
        visible: card.hasQuestion

        // A fraction reads from the left in both languages.
        Row {
            anchors.centerIn: parent
            LayoutMirroring.enabled: false

            HeadingLabel {
                objectName: "currentQuestionNumberText"
                text: Texts.Number(card.logic.round.questionNumber)
                color: Theme.rewardText
            }
            HeadingLabel {
                objectName: "questionsCountText"
                text: "/" + Texts.Number(card.logic.questionsCount)
                color: Theme.rewardText
                font.bold: false
            }
        }
    }

    SequentialAnimation {
        id: transition

        NumberAnimation { target: turn; property: "xScale"; to: 0; duration: card.table.cardTransition; easing.type: Easing.InBack }
        NumberAnimation { target: turn; property: "xScale"; to: 1; duration: Theme.popDuration; easing.type: Easing.OutBack }
    }
    Connections {
        target: card.logic.round

        function onTransitionStarted() { transition.restart() }
    }
}
