import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// One of the two looks, as a tile that carries a mark while it is the look in use.
TapArea {
    id: choice

    property string glyph
    property bool marked: false
    property string markName

    implicitHeight: Theme.largePicture
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Accessible.checkable: true
    Accessible.checked: marked

    Rectangle {
        anchors.fill: parent
        radius: Theme.cardRadius
        color: choice.marked ? Theme.primarySoft : Theme.surface
        border.color: choice.marked ? Theme.primary : Theme.outline
        border.width: Theme.stroke
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.tinyGap

        Glyph { name: choice.glyph; size: Theme.largeIcon; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
        Label { text: choice.text; centered: true; lines: 1 }
    }
    Glyph {
        objectName: choice.markName
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        name: "check_circle"
        color: Theme.primary
        visible: choice.marked
    }
}
