import QtQuick
import QtQuick.Layouts

// A raised panel whose children form a column.
Item {
    id: card

    default property alias content: column.data
    property alias color: slab.color
    property alias lipColor: slab.lipColor
    property alias spacing: column.spacing
    property real padding: Theme.wideGap

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding + slab.lip
    Layout.fillWidth: true

    Slab {
        id: slab

        anchors.fill: parent

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: card.padding
            spacing: Theme.gap
        }
    }
}
