import QtQuick
import QtQuick.Layouts

// An on/off switch, after its text if it has one.
TapArea {
    id: toggle

    checkable: true
    pressScale: 1
    contentItem: content
    Layout.fillWidth: text !== ""
    Accessible.role: Accessible.CheckBox

    RowLayout {
        id: content

        spacing: Theme.gap

        Label {
            text: toggle.text
            lines: 2
            visible: text !== ""
        }
        Rectangle {
            id: track

            property real position: toggle.checked ? 1 : 0

            implicitWidth: Theme.touchTarget
            implicitHeight: 84
            radius: height / 2
            color: toggle.checked ? Theme.success : Theme.outline

            Behavior on position {
                enabled: toggle.visible
                NumberAnimation { duration: Theme.switchDuration; easing.type: Easing.OutCubic }
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: (track.height - height) / 2 + track.position * (track.width - track.height)
                width: Theme.icon
                height: width
                radius: width / 2
                color: Theme.white
            }
        }
    }
}
