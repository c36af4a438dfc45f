pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The day's missions, each with its progress and the way to play it or its claim, and the time until the new set.
Page {
    id: view

    required property UI_DailyMission controller

    titleKey: "Daily_Mission"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    RowLayout {
        objectName: "timer"
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.tinyGap

        Glyph { name: "schedule"; color: Theme.mutedText }
        CaptionLabel {
            textKey: "Mission_Reset"
            color: Theme.mutedText
            Layout.fillWidth: false
        }
        Label {
            objectName: "timerCountDown"
            text: Texts.Digits(view.controller.timerCountDown.text)
            font.bold: true
            lines: 1
            Layout.fillWidth: false
        }
    }

    ScrollColumn {
        objectName: "missionsHolder"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Repeater {
            model: view.controller.missions

            delegate: DailyMissionRow {}
        }
        Spacer {}
    }
}
