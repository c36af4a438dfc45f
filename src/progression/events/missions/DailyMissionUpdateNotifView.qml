import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// A mission's progress on the banner strip. The whole card opens the missions, and so does its claim.
StripCard {
    id: root

    required property DailyMissionUpdateNotif controller

    objectName: "dailyMissionNotif"
    notice: controller
    text: controller.descText
    onClicked: root.controller.GotoDailyMissions()

    RemotePicture {
        objectName: "icon"
        path: root.controller.icon
        size: Theme.smallPicture
        radius: Theme.gap
        placeholderGlyph: "assignment"
    }
    ColumnLayout {
        spacing: Theme.tinyGap

        Label {
            objectName: "descText"
            text: root.controller.descText
            font.bold: true
            lines: 1
        }
        ProgressBar {
            objectName: "filler"
            value: root.controller.filler
            text: root.controller.fillerText
            fillColor: Theme.success
        }
    }
    RewardButton {
        objectName: "claimBtn"
        textKey: "Claim_Reward"
        compact: true
        visible: root.controller.claimBtn
        Layout.fillWidth: false
        onClicked: root.controller.GotoDailyMissions()
    }
}
