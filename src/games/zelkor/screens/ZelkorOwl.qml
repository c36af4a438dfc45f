import QtQuick
import Pimora.Ui
import Pimora.Games

// The quiz's host, who looks over the card and takes each answer to heart.
Art {
    id: owl

    property int banner

    readonly property bool glad: banner === ZelkorUI.CorrectAnswer || banner === ZelkorUI.GameStarted
    readonly property bool sorry: banner === ZelkorUI.WrongAnswer || banner === ZelkorUI.TimesUp

    name: glad ? "quiz/owl-happy" : sorry ? "quiz/owl-sad" : "quiz/owl"
    width: size * 10 / 9
    transformOrigin: Item.Bottom
    onNameChanged: wobble.restart()

    SequentialAnimation {
        id: wobble

        NumberAnimation { target: owl; property: "rotation"; to: 5; duration: Theme.pressDuration }
        NumberAnimation { target: owl; property: "rotation"; to: 0; duration: Theme.spinDuration; easing.type: Easing.OutElastic }
    }
}
