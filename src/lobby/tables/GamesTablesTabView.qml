import QtQuick
import Pimora.Ui
import Pimora.Lobby

Tabs {
    id: view

    required property GamesTablesTab controller

    Tab {
        objectName: "gamesTabBtn"
        textKey: view.controller.firstTab
        selected: !view.controller.tablesActive
        onClicked: view.controller.GamesTabCLicked()
    }
    Tab {
        objectName: "tablesTabBtn"
        textKey: view.controller.secondTab
        selected: view.controller.tablesActive
        onClicked: view.controller.TablesTabClicked()

        Badge {
            objectName: "countTExt"
            anchors { right: parent.right; rightMargin: Theme.wideGap; verticalCenter: parent.verticalCenter }
            text: Texts.Number(view.controller.count)
            color: view.controller.count > 0 ? Theme.success : Theme.outline
            visible: view.controller.showsCount
        }
    }
}
