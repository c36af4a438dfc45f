import QtQuick
import QtQuick.Layouts

// A page's back button, title and actions.
Item {
    id: bar

    property alias titleKey: label.textKey
    property alias title: label.text
    property alias titleColor: label.color
    property string backName: "backBtn"
    property bool canGoBack: true
    property alias actions: actions.data

    signal backClicked

    implicitHeight: Theme.touchTarget + Theme.gap
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.wideGap
        anchors.rightMargin: Theme.wideGap
        spacing: Theme.tinyGap

        IconButton {
            objectName: bar.backName
            glyph: "arrow_back"
            textKey: "Back"
            visible: bar.canGoBack
            onClicked: bar.backClicked()
        }
        TitleLabel {
            id: label

            objectName: "titleText"
            lines: 1
            fit: Text.HorizontalFit
            minimumPixelSize: Theme.headingSize
            Layout.leftMargin: Theme.tinyGap
            Layout.rightMargin: Theme.tinyGap
        }
        RowLayout {
            id: actions

            spacing: 0
            Layout.fillWidth: false
        }
    }
}
