import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// An achievement of one's own: how far the player has come, and the choice of it as the headline.
WindowCard {
    id: view

    required property Window_ProfileAchievementDetail controller

    window: controller
    title: view.controller.title
    accent: view.controller.unlocked ? Theme.reward : Theme.brand
    closeName: "backButton"
    onDimClicked: view.controller.Back()

    RemotePicture {
        objectName: "img"
        Layout.alignment: Qt.AlignHCenter
        path: view.controller.icon
        size: Theme.picture
        circle: true
        opacity: view.controller.unlocked ? 1 : 0.5
        placeholderGlyph: "emoji_events"
        visible: view.controller.hasAchievement
    }
    Label { objectName: "desc"; text: view.controller.desc; centered: true }
    ProgressBar {
        objectName: "fillImage"
        Layout.fillWidth: true
        value: view.controller.fill
        text: Texts.Digits(view.controller.progress)
        fillColor: view.controller.unlocked ? Theme.reward : Theme.primary
        visible: view.controller.hasAchievement
    }
    PrimaryButton {
        objectName: "setHeadlineBtn"
        textKey: "Profile_SetHeadline"
        glyph: "workspace_premium"
        visible: view.controller.setHeadlineShown
        onClicked: view.controller.SetHeadlineClicked()
    }
    Label {
        objectName: "selected"
        textKey: "Profile_IsHeadline"
        color: Theme.success
        centered: true
        visible: view.controller.selectedShown
    }
}
