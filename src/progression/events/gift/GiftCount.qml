import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// A count of gifts with its picture and caption, on the event's light panel.
RowLayout {
    id: count

    property string icon
    property string title
    property int value
    property string valueName

    spacing: Theme.tinyGap
    Layout.fillWidth: true

    RemotePicture {
        path: count.icon
        size: Theme.largeIcon
        placeholderGlyph: "redeem"
    }
    ColumnLayout {
        spacing: 0

        CaptionLabel {
            text: count.title
            color: Theme.ink
            opacity: 0.75
            lines: 1
        }
        HeadingLabel {
            objectName: count.valueName
            text: Texts.Number(count.value)
            color: Theme.ink
            lines: 1
        }
    }
}
