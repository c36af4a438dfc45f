import QtQuick

// The stand-in for a phone's account sheet: it lists the made-up Google accounts, and a tap picks one.
Rectangle {
    id: sheet

    property var accounts: []

    signal picked(string email)
    signal cancelled()

    width: 360
    height: 120 + 64 * Math.max(1, accounts.length)
    color: "#ffffff"

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Text { text: "Choose an account"; font.pixelSize: 20; color: "#202124" }
        Text { text: "to continue to Pimora"; font.pixelSize: 14; color: "#5f6368" }

        Repeater {
            model: sheet.accounts

            Rectangle {
                id: row

                required property var modelData

                width: parent.width
                height: 56
                radius: 8
                color: tap.pressed ? "#e8f0fe" : "#f8f9fa"

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    Text { text: row.modelData.givenName; textFormat: Text.PlainText; font.pixelSize: 16; color: "#202124" }
                    Text { text: row.modelData.email; textFormat: Text.PlainText; font.pixelSize: 13; color: "#5f6368" }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: sheet.picked(row.modelData.email)
                }
            }
        }

        Text {
            text: "Cancel"
            font.pixelSize: 15
            color: "#1a73e8"
            MouseArea { anchors.fill: parent; onClicked: sheet.cancelled() }
        }
    }
}
