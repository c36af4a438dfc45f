import QtQuick
import QtQuick.Layouts

// A track of Tab buttons. Which one is selected is the window's decision. The track is drawn at the screen's size
// (`Rounded`).
Rounded {
    default property alias tabs: row.data

    implicitHeight: Theme.touchTarget
    radius: Theme.cardRadius + Theme.tinyGap / 2
    color: Theme.well
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTabList

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0
    }
}
