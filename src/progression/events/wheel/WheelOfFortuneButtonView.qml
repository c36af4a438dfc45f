import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The wheel's button in the free-coin section. A free spin invites a try, an advert spin shows the advert's mark, and with both used it shows the time until they
// come back. Only a wide one has room for the wheel's caption.
TapArea {
    id: view

    required property WheelOfFortuneButton controller

    objectName: "startButton"
    textKey: "Wheel_Title"
    enabled: view.controller.state !== WheelOfFortuneButton.Used
    opacity: 1
    // As wide as the section makes its place, a whole row or half of one (buttonWidth).
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.largePicture * 0.6
    onClicked: view.controller.StartClicked()

    background: Slab {
        objectName: "buttonRect"
        color: Theme.primary
        lipColor: Theme.lipOf(Theme.primary)
        glossy: true
        sunk: view.down
    }
    contentItem: Item {
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Item {
                implicitWidth: Theme.picture * 0.6
                implicitHeight: implicitWidth
                Layout.alignment: Qt.AlignVCenter

                Glyph {
                    anchors.centerIn: parent
                    name: "track_changes"
                    size: parent.width
                    color: Theme.reward
                }
                Rectangle {
                    objectName: "watchAdHolder"
                    anchors { right: parent.right; bottom: parent.bottom }
                    visible: view.controller.watchAdShown
                    width: Theme.icon
                    height: width
                    radius: width / 2
                    color: Theme.danger

                    Glyph { anchors.centerIn: parent; name: "ondemand_video"; size: Theme.smallIcon; color: Theme.white }
                }
                RedDotMark { kind: RedDotType.WheelOfFortune }
            }
            ColumnLayout {
                spacing: Theme.tinyGap
                Layout.fillWidth: true

                TitleLabel {
                    objectName: "wofText"
                    visible: view.controller.wide
                    textKey: "Wheel_Title"
                    color: Theme.accentText
                    lines: 1
                }
                Label {
                    objectName: "tryNowText"
                    visible: view.controller.tryNowShown
                    textKey: view.controller.watchAdShown ? "Wheel_Watch_For_Spin" : "Wheel_Try_Now"
                    color: Theme.accentText
                    lines: 2
                }
                RowLayout {
                    visible: view.controller.recievedShown
                    spacing: Theme.tinyGap

                    Glyph {
                        objectName: "recievedImage"
                        name: "check_circle"
                        size: Theme.smallIcon
                        color: Theme.success
                    }
                    Label {
                        objectName: "countDown"
                        text: view.controller.countDown.text
                        color: Theme.accentText
                        lines: 1
                    }
                }
            }
        }
    }
}
