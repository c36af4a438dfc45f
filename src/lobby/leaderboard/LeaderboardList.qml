import QtQuick
import Pimora.Ui
import Pimora.Lobby

// A whole board: its podium, if it has one, and its rows. Qt 6.4 cannot make a header of a bound component, so this
// file stays without that pragma.
ItemList {
    id: list

    required property LeaderboardModel board

    objectName: "scrollRect"
    model: board
    empty: count === 0 && board.podium.length === 0
    emptyKey: "Board_Empty"
    delegate: LeaderboardRow {}

    header: Item {
        id: head

        readonly property LeaderboardModel board: ListView.view.model

        width: ListView.view.width
        height: visible ? podium.height + Theme.gap : 0
        visible: board.podium.length > 0

        LeaderboardPodium {
            id: podium

            width: parent.width
            board: head.board
        }
    }

    Connections {
        target: list.board
        function onFilled() { Qt.callLater(list.positionViewAtBeginning) } // qmllint disable type
    }
}
