pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby
import Pimora.Progression

// A marathon's board: the podium and the rows, or, while nobody has played, what each place wins.
Item {
    id: view

    required property MarathonLeaderboardItemsPanel controller

    implicitHeight: 400

    LeaderboardList {
        anchors.fill: parent
        visible: !view.controller.rewardsShown
        board: view.controller.board
    }
    Card {
        objectName: "rewardsPanel"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: view.controller.rewardsShown

        HeadingLabel { textKey: "Marathon_Prizes"; centered: true }
        Repeater {
            model: view.controller.rewardsText

            RowLayout {
                id: place

                required property int index
                required property string modelData

                visible: modelData !== ""
                spacing: Theme.gap
                Layout.fillWidth: true

                RankMedal { rank: place.index + 1 }
                Label { textKey: "Event_Rank"; values: [place.index + 1]; Layout.fillWidth: true }
                PriceChip { objectName: "rewardsText"; amount: Number(place.modelData) }
            }
        }
    }
}
