import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

ColumnLayout {
    id: tab

    required property LBPanel panel

    spacing: Theme.gap

    Tabs {
        Layout.leftMargin: Theme.touchTarget
        Layout.rightMargin: Theme.touchTarget

        Tab {
            objectName: "lbDailyBtn"
            textKey: "Board_Daily"
            selected: !tab.panel.isWeekly
            onClicked: if (!selected) tab.panel.ShowDaily()
        }
        Tab {
            objectName: "lbWeekBtn"
            textKey: "Board_Weekly"
            selected: tab.panel.isWeekly
            onClicked: if (!selected) tab.panel.ShowWeekly()
        }
    }
    LeaderboardList {
        board: tab.panel.board
        loading: tab.panel.isInRequest
    }
}
