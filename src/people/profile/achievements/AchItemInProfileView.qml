pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// An achievement in a profile's strip: its icon, dimmed while locked, and its title. The own profile's cell marks the
// headline and opens the detail; another player's does neither.
TapArea {
    id: cell

    // None for a moment while the strip is rebuilt.
    property AchItemInProfile achievement: null

    objectName: "achItem"
    width: Theme.picture
    text: achievement?.title ?? ""
    enabled: achievement?.tappable ?? false
    // Another player's cells take no tap, and look no different for it.
    opacity: 1
    onClicked: cell.achievement.Clicked()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tinyGap

        Item {
            id: badge

            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.smallPicture
            implicitHeight: Theme.smallPicture

            RemotePicture {
                objectName: "img"
                anchors.fill: parent
                path: cell.achievement?.icon ?? ""
                circle: true
                opacity: cell.achievement?.unlocked ? 1 : 0.5
                placeholderGlyph: "emoji_events"
            }
            // Made only on the cell of the headline.
            OnDemand {
                wanted: cell.achievement?.checkMark ?? false

                Glyph {
                    objectName: "CheckMark"
                    anchors { right: badge.right; bottom: badge.bottom }
                    name: "check_circle"
                    color: Theme.success
                }
            }
        }
        CaptionLabel {
            objectName: "title"
            text: cell.text
            centered: true
            lines: 2
            opacity: cell.achievement?.unlocked ? 1 : 0.5
        }
    }
}
