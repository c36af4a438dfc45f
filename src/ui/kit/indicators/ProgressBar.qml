pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts

// Fills in the reading direction as `value` goes from 0 to `to`, with an optional text across it.
Rectangle {
    id: bar

    property real value: 0
    property real to: 1
    property color fillColor: Theme.reward
    property string text
    readonly property real position: to > 0 ? Math.max(0, Math.min(1, value / to)) : 0
    // The label across the bar, while there is a text.
    property Item label: null

    implicitWidth: Theme.picture
    implicitHeight: text ? Theme.titleSize : Theme.wideGap
    radius: height / 2
    color: Theme.well
    border.color: Theme.outline
    border.width: Theme.stroke / 2
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: text

    Rectangle {
        id: fill

        objectName: "fill"
        anchors.left: parent.left
        width: bar.height + bar.position * (bar.width - bar.height)
        height: bar.height
        radius: bar.radius
        color: bar.fillColor
        visible: bar.position > 0

        Rectangle {
            x: fill.radius * 0.7
            y: fill.height * 0.16
            width: fill.width - 2 * x
            height: fill.height * 0.2
            radius: height / 2
            color: Theme.gloss
        }
    }

    // The text lies over the fill on a ground of its own, so that the fill's edge never runs through it. A bar
    // without a text makes no label, which would load its font all the same.
    OnDemand {
        wanted: bar.text !== ""

        Rounded {
            objectName: "labelGround"
            anchors.centerIn: bar
            width: label.implicitWidth + 2 * Theme.gap
            height: bar.height - 2 * bar.border.width
            radius: height / 2
            color: bar.color

            CaptionLabel {
                id: label

                anchors.centerIn: parent
                text: bar.text
                color: Theme.text
                font.bold: true
                Component.onCompleted: bar.label = label
            }
        }
    }
}
