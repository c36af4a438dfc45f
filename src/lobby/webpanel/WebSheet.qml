pragma ComponentBehavior: Bound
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
    // Made only when a page fails.
    OnDemand {
        wanted: sheet.webView.failed

        EmptyState {
            anchors { left: sheet.left; right: sheet.right; verticalCenter: sheet.verticalCenter }
            art: "roadworks"
            textKey: "WebPage_Failed"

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
}
