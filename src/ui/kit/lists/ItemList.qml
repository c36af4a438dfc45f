import QtQuick
import QtQuick.Layouts

// A list that reuses its rows. While it has none it shows a spinner if `loading`, and otherwise its empty look.
ListView {
    id: list

    property bool loading: false
    // For a list whose header shows some of its entries.
    property bool empty: count === 0
    property string emptyKey: "List_Empty"
    property alias emptyArt: emptyState.art

    spacing: Theme.tinyGap
    clip: true
    reuseItems: true
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.List

    Spinner {
        objectName: "listSpinner"
        parent: list
        anchors.centerIn: parent
        visible: list.loading && list.empty
    }

    EmptyState {
        id: emptyState

        objectName: "emptyState"
        parent: list
        anchors.centerIn: parent
        width: list.width
        textKey: list.emptyKey
        visible: !list.loading && list.empty
    }
}
