import QtQuick
import Pimora.Ui
import Pimora.Shell

// The level on a star, and the way to the next one.
Item {
    id: bar

    required property HeaderXpLevel xpLevel

    height: Theme.largeIcon
    scale: xpLevel.scale
    Component.onCompleted: xpLevel.landing = star

    ProgressBar {
        objectName: "xpText"
        anchors { left: star.horizontalCenter; right: parent.right; verticalCenter: parent.verticalCenter }
        height: Theme.smallIcon
        value: bar.xpLevel.fill
        fillColor: Theme.experience
        text: Texts.Progress(bar.xpLevel.xp, bar.xpLevel.maxXp)
    }
    Art {
        id: star

        anchors { left: parent.left; leftMargin: -Theme.lip * 0.75 }
        size: bar.height
        name: "xp"

        CaptionLabel {
            objectName: "levelText"
            anchors.centerIn: parent
            width: parent.width / 2
            text: Texts.Number(bar.xpLevel.level)
            lines: 1
            centered: true
            color: Theme.ink
            font.bold: true
            fit: Text.HorizontalFit
        }
    }
}
