import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// A web view on a sheet that fills what is left of its column, with a look for loading and one for failure.
Rectangle {
    id: sheet

    property alias webView: frame.webView

    color: Theme.surface
    Layout.fillWidth: true
    Layout.fillHeight: true

    WebFrame {
        id: frame

        objectName: "webFrame"
        anchors.fill: parent
        visible: !webView.failed && !webView.loading
    }
    ColumnLayout {
        objectName: "spinner"
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: sheet.webView.loading

        Spinner { Layout.alignment: Qt.AlignHCenter }
        Label { textKey: "Loading"; centered: true; color: Theme.mutedText }
    }
    EmptyState {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        art: "roadworks"
        textKey: "WebPage_Failed"
        visible: sheet.webView.failed

        PrimaryButton {
            objectName: "reloadButton"
            textKey: "WebPage_Reload"
            glyph: "refresh"
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            onClicked: sheet.webView.Reload()
        }
    }
}
