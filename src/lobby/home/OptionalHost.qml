import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// A row of a column for an embedded view that comes and goes. It takes no room while that view is away.
ViewHost {
    property bool wanted: true

    visible: wanted && (content?.active ?? false)
    Layout.fillWidth: true
}
