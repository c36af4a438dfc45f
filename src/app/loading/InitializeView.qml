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

    OnDemand {
        wanted: view.controller.vpnDialogShown

        Card {
            objectName: "vpnDialog"
            anchors { left: view.left; right: view.right; bottom: view.bottom; margins: Theme.pageMargin }

            RowLayout {
                spacing: Theme.gap

                GlyphTile { name: "wifi_off"; tint: Theme.danger }
                HeadingLabel { textKey: "Vpn_Title" }
                IconButton {
                    objectName: "closeBtn"
                    glyph: "close"
                    textKey: "Close"
                    flat: true
                    onClicked: view.controller.CloseVpnDialog()
                }
            }
            Label { textKey: "Vpn_Message" }
            // Where the session is stuck, for a player to pass on to support.
            CaptionLabel {
                objectName: "logText"
                textKey: "Vpn_Status"
                values: [view.controller.logText.trim().split("\n").pop()]
                lines: 1
            }
        }
    }

    OnDemand {
        wanted: view.controller.privacyPanelShown

        PopupCard {
            objectName: "privacyPanel"
            titleKey: "Privacy_Title"
            closable: false

            GlyphTile { name: "verified_user"; size: Theme.picture; Layout.alignment: Qt.AlignHCenter }
            Label { textKey: "Privacy_Message"; centered: true }
            LinkButton {
                objectName: "privacyPageBtn"
                textKey: "Privacy_Read"
                Layout.alignment: Qt.AlignHCenter
                onClicked: view.controller.OpenPrivacyPage()
            }
            PrimaryButton { objectName: "acceptPrivacyBtn"; textKey: "Privacy_Accept"; onClicked: view.controller.AcceptPrivacy() }
        }
    }
}
