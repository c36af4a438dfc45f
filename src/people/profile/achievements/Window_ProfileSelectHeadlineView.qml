pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The achievements from which the headline is picked: what is unlocked first, then what is not, dimmed.
WindowCard {
    id: view

    required property Window_ProfileSelectHeadline controller

    window: controller
    titleKey: "Profile_ChooseHeadline"
    closeName: "backButton"
    onDimClicked: view.controller.Back()

    EmptyState {
        textKey: "Profile_NoAchievements"
        art: "crown"
        visible: view.controller.rows.length === 0
    }
    Repeater {
        model: view.controller.rows

        ListRow {
            id: row

            required property AchSelectionItem modelData

            objectName: "achSelectionItem"
            text: modelData?.title ?? ""
            tappable: false
            leading: RemotePicture {
                path: row.modelData?.icon ?? ""
                size: Theme.icon
                circle: true
                opacity: row.modelData?.isLocked ? 0.5 : 1
                placeholderGlyph: "emoji_events"
            }

            Glyph { name: "lock"; color: Theme.mutedText; visible: row.modelData?.isLocked ?? false }
            PrimaryButton {
                objectName: "selectBtn"
                textKey: "Profile_Select"
                compact: true
                visible: row.modelData?.selectShown ?? false
                onClicked: row.modelData.SelectClicked()
            }
            Glyph {
                objectName: "selectedBtn"
                name: "check_circle"
                color: Theme.success
                visible: row.modelData?.selectedShown ?? false
            }
        }
    }
}
