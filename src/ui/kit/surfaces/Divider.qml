import QtQuick
import QtQuick.Layouts

Rectangle {
    implicitHeight: Theme.stroke
    radius: height / 2
    color: Theme.outline
    opacity: 0.6
    Layout.fillWidth: true
}
