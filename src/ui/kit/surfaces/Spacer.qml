import QtQuick
import QtQuick.Layouts

// Takes up what is left of a row or a column.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
