import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The wheel's button in the free-coin section. A free spin invites a try, an advert spin shows the advert's mark, and with
// both used it shows the time until they come back. A wide one has the wheel beside its title and caption; a narrow one,
// half a row beside an offer, puts the wheel over its title and caption so that they have the whole width to wrap in.
TapArea {
    id: view

    required property WheelOfFortuneButton controller

    objectName: "startButton"
    textKey: "Wheel_Title"
    enabled: view.controller.state !== WheelOfFortuneButton.Used
    opacity: 1
    // As wide as the section makes its place, a whole row or half of one (buttonWidth).
    implicitWidth: Theme.touchTarget
    implicitHeight: Math.max(Theme.largePicture * 0.6, implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.gap
    topPadding: Theme.gap + buttonRect.drop
    bottomPadding: Theme.gap + buttonRect.lip - buttonRect.drop
    pressScale: 1
    background: buttonRect
    contentItem: content
    onClicked: view.controller.StartClicked()

    Slab {
        id: buttonRect

        objectName: "buttonRect"
        color: Theme.primary
        lipColor: Theme.lipOf(Theme.primary)
        glossy: true
        sunk: view.down
    }

    GridLayout {
        id: content

        columns: view.controller.wide ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.tinyGap

        Item {
            implicitWidth: Theme.picture * 0.6
            implicitHeight: implicitWidth
            Layout.alignment: view.controller.wide ? Qt.AlignVCenter : Qt.AlignHCenter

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
            Layout.alignment: Qt.AlignVCenter

            // A narrow one needs its name too: its caption alone does not say what it is.
            TitleLabel {
                objectName: "wofText"
                textKey: "Wheel_Title"
                color: Theme.accentText
                centered: !view.controller.wide
                lines: view.controller.wide ? 1 : 2
                font.pixelSize: view.controller.wide ? Theme.titleSize : Theme.headingSize
            }
            Label {
                objectName: "tryNowText"
                visible: view.controller.tryNowShown
                textKey: view.controller.watchAdShown ? "Wheel_Watch_For_Spin" : "Wheel_Try_Now"
                color: Theme.accentText
                centered: !view.controller.wide
                lines: 3
            }
            RowLayout {
                visible: view.controller.recievedShown
                spacing: Theme.tinyGap
                Layout.alignment: view.controller.wide ? Qt.AlignLeft : Qt.AlignHCenter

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
                    Layout.fillWidth: false
                }
            }
        }
    }
}
