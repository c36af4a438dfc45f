import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// A count of gifts with its picture and caption.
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
            color: Theme.mutedText
            lines: 1
        }
        HeadingLabel {
            objectName: count.valueName
            text: Texts.Number(count.value)
            lines: 1
        }
    }
}
