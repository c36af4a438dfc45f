import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// What lies over a game page until it says that it has loaded.
Rectangle {
    id: cover

    property alias picture: thumbnail.path

    TapBlocker {}

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.touchTarget / 2
        width: Theme.largePicture + 2 * Theme.touchTarget

        RemotePicture {
            id: thumbnail

            size: Theme.largePicture
            radius: Theme.popupRadius
            placeholderGlyph: "sports_esports"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.wideGap
        }
        Spinner {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap
        }
        HeadingLabel {
            textKey: "InGame_Loading"
            centered: true
            Layout.bottomMargin: Theme.gap
        }
    }
}
