import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// An achievement just unlocked: its badge, what it is for, and the way to the profile that shows it.
PopupCard {
    id: view

    required property AchievementUnlockedPopUp controller

    objectName: "achievementPopUp"
    title: view.controller.title
    accent: Theme.reward
    closable: false

    RemotePicture {
        objectName: "img"
        Layout.alignment: Qt.AlignHCenter
        path: view.controller.icon
        size: Theme.picture
        circle: true
        placeholderGlyph: "emoji_events"
    }
    Label { objectName: "desc"; text: view.controller.desc; centered: true }
    RewardButton {
        objectName: "gotoProfileBtn"
        text: view.controller.btnText
        glyph: "person"
        onClicked: view.controller.GoToProfileClicked()
    }
}
