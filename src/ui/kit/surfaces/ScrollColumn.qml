import QtQuick
import QtQuick.Layouts

// A column that scrolls when it is taller than its room.
Flickable {
    id: flickable

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    interactive: contentHeight > height + 1
    clip: interactive
    flickableDirection: Flickable.VerticalFlick
    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: column

        width: flickable.width
        spacing: Theme.gap
    }
}
