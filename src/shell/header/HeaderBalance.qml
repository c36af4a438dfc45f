import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// The coins or the tickets, with a plus that says that a tap leads to more.
TapArea {
    id: button

    required property BalanceBox box

    Layout.fillWidth: true
    Component.onCompleted: box.landing = icon

    Item {
        anchors.fill: parent
        scale: button.box.scale

        Slab {
            anchors { left: icon.horizontalCenter; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors.leftMargin: -Theme.gap
            anchors.verticalCenterOffset: lip / 2
            height: Theme.icon + Theme.tinyGap
            radius: height / 2
            lip: Theme.lip / 2
            border { color: Theme.outline; width: Theme.stroke / 2 }
        }
        Art {
            id: icon

            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            size: Theme.icon + Theme.tinyGap
            name: button.box.art
        }
        Rectangle {
            anchors { right: icon.right; bottom: icon.bottom; margins: -Theme.stroke }
            width: Theme.wideGap
            height: width
            radius: width / 2
            color: Theme.success
            border { color: Theme.surface; width: Theme.stroke * 0.75 }

            Glyph { anchors.centerIn: parent; name: "add"; size: parent.width - Theme.lip / 2; color: Theme.accentText }
        }
        Label {
            objectName: "valueText"
            anchors { left: icon.right; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors { leftMargin: Theme.tinyGap / 2; rightMargin: Theme.tinyGap * 1.5 }
            text: Texts.Number(button.box.value)
            lines: 1
            centered: true
            font.bold: true
            fit: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize / 2
        }
    }
}
