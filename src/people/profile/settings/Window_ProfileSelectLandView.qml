pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The languages that the app ships, each in its own name. The one in use is marked.
WindowCard {
    id: view

    required property Window_ProfileSelectLand controller

    window: controller
    titleKey: "Settings_Language"
    closeName: "backButton"
    onDimClicked: view.controller.Back()

    Repeater {
        model: view.controller.settings ? view.controller.settings.languages : []

        ListRow {
            id: entry

            required property var modelData

            objectName: "langBtn" + modelData.index
            text: modelData.name
            glyph: "translate"
            highlighted: modelData.marked
            onClicked: view.controller.settings.OnChageLang(modelData.index)

            Glyph {
                objectName: "langBtnEnabled" + entry.modelData.index
                name: "check_circle"
                color: Theme.primary
                visible: entry.modelData.marked
            }
        }
    }
}
