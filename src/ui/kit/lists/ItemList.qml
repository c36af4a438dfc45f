pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// A list that reuses its rows. While it has none it shows a spinner if `loading`, and otherwise its empty look.
ListView {
    id: list

    property bool loading: false
    // For a list whose header shows some of its entries.
    property bool empty: count === 0
    property string emptyKey: "List_Empty"
    property string emptyArt: "empty"

    spacing: Theme.tinyGap
    clip: true
    reuseItems: true
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.List

    // A list with rows makes neither its spinner nor its empty look.
    OnDemand {
        parent: list
        wanted: list.loading && list.empty

        Spinner {
            objectName: "listSpinner"
            anchors.centerIn: parent
        }
    }
    OnDemand {
        parent: list
        wanted: !list.loading && list.empty

        EmptyState {
            objectName: "emptyState"
            anchors.centerIn: parent
            width: list.width
            art: list.emptyArt
            textKey: list.emptyKey
        }
    }
}
