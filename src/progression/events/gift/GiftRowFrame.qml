import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// A row on the event's own row picture: a leading part, the name in the event's colour over the headline, and then its
// children. The picture is light, so in the dark theme a dark ground lies over it and the texts take the theme's
// colours, which `onArt` tells the rows.
TapArea {
    id: row

    default property alias trailing: trailing.data
    property alias leading: leading.data
    property string holder
    property string name
    property color nameColor: Theme.ink
    property string headline
    property color headlineColor: Theme.noHeadline
    property color tint: "transparent"
    readonly property bool onArt: !Theme.dark

    width: ListView.view ? ListView.view.width : undefined
    implicitHeight: Theme.touchTarget + 3 * Theme.tinyGap
    horizontalPadding: Theme.gap
    pressScale: 1
    text: name
    Layout.fillWidth: true

    background: Item {
        RemotePicture {
            objectName: "holderImage"
            anchors.fill: parent
            path: row.holder
            fillMode: PictureItem.Stretch
            placeholderGlyph: ""
        }
        Rectangle {
            objectName: "rowGround"
            anchors { fill: parent; margins: Theme.stroke }
            radius: Theme.cardRadius
            // The dark ground keeps a hint of a tinted row.
            color: row.onArt ? row.tint : Qt.tint(Theme.surface, Qt.alpha(row.tint, row.tint.a * 0.12))
            opacity: row.onArt ? 1 : 0.9
        }
    }
    contentItem: content

    RowLayout {
        id: content

        spacing: Theme.gap

        RowLayout {
            id: leading

            spacing: Theme.gap
            Layout.fillWidth: false
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.preferredWidth: 0

            Label {
                objectName: "playerName"
                text: row.name
                color: row.onArt ? row.nameColor : Theme.text
                font.bold: true
                lines: 1
            }
            CaptionLabel {
                objectName: "headline"
                text: row.headline
                color: row.headlineColor
                lines: 1
                visible: text !== ""
            }
        }
        RowLayout {
            id: trailing

            spacing: Theme.tinyGap
            Layout.fillWidth: false
        }
    }
}
