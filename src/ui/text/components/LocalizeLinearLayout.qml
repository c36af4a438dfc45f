import QtQuick
import QtQuick.Layouts

// A row that runs in the reading direction, unless `localizedValues` gives a language its own
// { childAlignment, reverseArrangment }. The alignment places the row in the layout around it.
RowLayout {
    property alias localizedValues: properties.localizedValues
    readonly property bool reversed: properties.value?.reverseArrangment ?? Theme.rtl

    // Mirroring turns the direction round once more.
    layoutDirection: reversed === Theme.rtl ? Qt.LeftToRight : Qt.RightToLeft
    spacing: Theme.gap
    Layout.alignment: properties.value?.childAlignment ?? 0

    Localizer { id: properties }
}
