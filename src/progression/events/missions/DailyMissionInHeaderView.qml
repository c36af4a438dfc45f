import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The header's missions button: an icon for all done or still going, the done count over the total, and its bar.
TapArea {
    id: view

    required property DailyMissionInHeader controller

    objectName: "dailyMissionBtn"
    textKey: "Daily_Mission"
    padding: 0
    onClicked: view.controller.Clicked()

    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.tinyGap; bottomMargin: Theme.tinyGap }
        spacing: Theme.tinyGap / 2

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.largeIcon
            implicitHeight: Theme.largeIcon

            Glyph {
                objectName: "completedIcon"
                anchors.centerIn: parent
                name: "task_alt"
                size: Theme.largeIcon
                color: Theme.success
                visible: view.controller.completedIcon
            }
            Glyph {
                objectName: "inProgressIcon"
                anchors.centerIn: parent
                name: "assignment"
                size: Theme.largeIcon
                color: Theme.primary
                visible: !view.controller.completedIcon
            }
            RedDot {
                objectName: "reddot"
                anchors.margins: -Theme.tinyGap
                scale: 0.7
                visible: view.controller.reddot
            }
        }
        CaptionLabel {
            objectName: "countText"
            text: view.controller.countText
            centered: true
            lines: 1
            font.bold: true
        }
        ProgressBar {
            objectName: "fillerImage"
            Layout.leftMargin: Theme.tinyGap
            Layout.rightMargin: Theme.tinyGap
            implicitHeight: Theme.tinyGap
            value: view.controller.fillerImage
            fillColor: Theme.success
        }
    }
}
