pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Lobby

ItemList {
    id: view

    required property TablesTab controller

    model: controller.cards
    loading: controller.loading
    emptyKey: "Tables_Empty"
    spacing: Theme.gap

    delegate: TableCardView {
        width: view.width
        onClicked: view.controller.JoinGame(card)
    }
}
