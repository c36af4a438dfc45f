import QtQuick
import QtQuick.Layouts

// A grid that starts in the top corner where reading does, unless `localizedValues` gives a language its own
// { startCorner, childAlignment }. The alignment places the grid in the layout around it.
GridLayout {
    property alias localizedValues: properties.localizedValues
    readonly property int readingCorner: Theme.rtl ? Qt.TopRightCorner : Qt.TopLeftCorner
    readonly property int startCorner: properties.value?.startCorner ?? readingCorner

    // Mirroring turns the direction round once more.
    layoutDirection: startCorner === readingCorner ? Qt.LeftToRight : Qt.RightToLeft
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap
    Layout.alignment: properties.value?.childAlignment ?? 0

    Localizer { id: properties }
}
