import QtQuick
import QtQuick.Layouts

// A window that covers the screen. Its children form a column under the top bar, which shows when there is a title.
Item {
    id: page

    default property alias content: column.data
    property alias titleKey: bar.titleKey
    property alias title: bar.title
    property alias backName: bar.backName
    property alias canGoBack: bar.canGoBack
    property alias actions: bar.actions
    // Items that are placed freely over the page.
    property alias overlay: overlay.data
    property alias spacing: column.spacing
    property real margin: Theme.pageMargin
    // Room for the header and the footer, which lie above pages.
    property real topInset: Theme.headerHeight
    property real bottomInset: Theme.pageMargin

    signal backClicked

    anchors.fill: parent
    Accessible.role: Accessible.Pane
    Accessible.name: title

    TapBlocker { onPressed: page.forceActiveFocus() }
    Backdrop { anchors.fill: parent }

    TopBar {
        id: bar

        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: page.topInset }
        visible: title !== ""
        onBackClicked: page.backClicked()
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: page.margin
        anchors.topMargin: page.topInset + (bar.title ? bar.height : 0) + Theme.tinyGap
        anchors.bottomMargin: page.bottomInset
        spacing: Theme.gap
    }

    Item {
        id: overlay

        anchors.fill: parent
    }
}
