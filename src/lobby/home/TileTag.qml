import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// A pill that lies on a tile's art: its children, then a few words.
Rounded {
    id: tag

    default property alias leading: mark.data
    property alias text: label.text

    implicitWidth: row.implicitWidth + 2 * row.x
    implicitHeight: Theme.icon
    radius: height / 2
    color: Theme.reward

    RowLayout {
        id: row

        x: Theme.gap * 0.75
        height: parent.height
        spacing: Theme.tinyGap

        Row { id: mark }
        CaptionLabel {
            id: label

            lines: 1
            color: Theme.textOn(tag.color)
            font.bold: true
        }
    }
}
