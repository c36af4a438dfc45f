pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// A window that covers the screen. Its children form a column under the top bar, which shows when there is a title.
Item {
    id: page

    default property alias content: column.data
    property string titleKey
    property string title: titleKey ? Texts.Get(titleKey) : ""
    property string backName: "backBtn"
    property bool canGoBack: true
    // The buttons at the far end of the top bar.
    property list<Item> actions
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

    // Made only for a page with a title: one without shows no bar.
    OnDemand {
        wanted: page.title !== ""

        TopBar {
            anchors { left: page.left; right: page.right; top: page.top; topMargin: page.topInset }
            title: page.title
            backName: page.backName
            canGoBack: page.canGoBack
            // The page's items, which the bar's row takes as its children.
            actions: page.actions // qmllint disable type
            onBackClicked: page.backClicked()
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: page.margin
        // Under the bar, whose height is its own implicit one.
        anchors.topMargin: page.topInset + (page.title ? Theme.touchTarget + Theme.gap : 0) + Theme.tinyGap
        anchors.bottomMargin: page.bottomInset
        spacing: Theme.gap
    }

    Item {
        id: overlay

        anchors.fill: parent
    }
}
