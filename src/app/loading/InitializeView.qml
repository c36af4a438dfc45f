pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.App
import Pimora.Ui

Backdrop {
    id: view

    required property Initialize controller

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; margins: Theme.pageMargin }
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.picture }
        spacing: Theme.tinyGap

        FillingLogo { objectName: "tellmarkLogo"; fill: view.controller.fill; Layout.alignment: Qt.AlignHCenter }
        TitleLabel { textKey: "App_Name"; centered: true; color: Theme.primary; font.pixelSize: Theme.displaySize * 1.5 }
        Label { textKey: "App_Tagline"; centered: true; color: Theme.mutedText }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { margins: Theme.picture; bottomMargin: Theme.footerHeight }
        spacing: Theme.gap
        visible: !view.controller.vpnDialogShown

        ProgressBar { value: view.controller.fill; to: 1; fillColor: Theme.reward }
        CaptionLabel { textKey: "Loading"; centered: true }
    }

    // Their own files, so that their buttons load only when one of them shows.
    Loader {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.pageMargin }
        active: view.controller.vpnDialogShown
        Component.onCompleted: setSource("VpnDialog.qml", {controller: view.controller})
    }

    Loader {
        anchors.fill: parent
        active: view.controller.privacyPanelShown
        Component.onCompleted: setSource("PrivacyPanel.qml", {controller: view.controller})
    }
}
