import QtQuick
import Pimora.Ui
import Pimora.Shell

// The time left until a moment. It rests while it is out of sight.
Label {
    id: label

    property alias until: countDown.dateTimeToReach
    property alias format: countDown.countDownFormat

    text: countDown.text
    lines: 1

    CountDown {
        id: countDown

        resting: !label.visible
    }
}
