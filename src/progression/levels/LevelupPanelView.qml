import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// A level just completed: the dimmed screen at once, then the box with the two levels, the prize and the claim.
Item {
    id: view

    required property LevelupPanel controller

    objectName: "levelupPanel"
    anchors.fill: parent

    // Until the box comes, the dimmed screen holds every touch.
    Rectangle {
        objectName: "blackBackground"
        anchors.fill: parent
        color: Theme.scrim
        opacity: view.controller.popup.dim
        visible: !view.controller.boxShown
    }
    TapBlocker { visible: !view.controller.boxShown }

    PopupCard {
        objectName: "BgAndBox"
        visible: view.controller.boxShown
        titleKey: "LevelUp_Title"
        accent: Theme.experience
        closable: false
        dim: view.controller.popup.dim
        popScale: view.controller.popup.scale

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.wideGap

            LevelStar { objectName: "previousLevelText"; text: view.controller.previousLevelText; reached: false }
            Glyph { name: "arrow_forward"; size: Theme.largeIcon; color: Theme.experience }
            LevelStar { objectName: "nextLevelText"; text: view.controller.nextLevelText; reached: true }
        }
        Label {
            textKey: "LevelUp_Reached"
            values: [Number(view.controller.nextLevelText)]
            centered: true
        }
        PriceChip {
            objectName: "prizeText"
            Layout.alignment: Qt.AlignHCenter
            amount: Number(view.controller.prizeText)
            art: "coin"
        }
        RewardButton {
            objectName: "claimButton"
            textKey: "LevelUp_Claim"
            glyph: "redeem"
            onClicked: view.controller.ClaimLevelupReward()
        }
    }
}
