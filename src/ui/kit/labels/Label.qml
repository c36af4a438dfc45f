import QtQuick
import QtQuick.Layouts

// Body text. It takes the width that its layout offers and wraps, or is elided after `lines` lines.
LocalizeText {
    property int lines: 0
    property bool centered: false

    color: Theme.text
    font.pixelSize: Theme.bodySize
    wrapMode: lines === 1 ? Text.NoWrap : Text.Wrap
    elide: lines > 0 ? Text.ElideRight : Text.ElideNone
    maximumLineCount: lines > 0 ? lines : undefined
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Layout.fillWidth: true
}
