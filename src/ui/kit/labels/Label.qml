import QtQuick
import QtQuick.Layouts

// Body text. It takes the width that its layout offers and wraps, or is elided after `lines` lines.
LocalizeText {
    property int lines: 0
    property bool centered: false
    // Text.HorizontalFit or Text.Fit to shrink the text, down to `minimumPixelSize`, until it fits. Layouts first place
    // their items at no size, where a fit would try every size down to the smallest and make a font for each; the text
    // fits once it has its room.
    property int fit: Text.FixedSize

    // In Qt 6.4 nested layouts miss a height that changes while they are arranging, as wrapped text's does.
    // Touching a constraint once they have finished makes them measure again. A label that does not wrap, or that no
    // layout arranges, keeps its height, and only lets them finish. Out of a window the layouts' own polish waits, so a
    // forced pass there would count as one more loop of theirs, and after two they give up; touched, they measure again
    // once back in one.
    function remeasure() {
        if (Window.window) {
            for (let item = parent; item; item = item.parent)
                item.ensurePolished()
        }
        if (wrapMode === Text.NoWrap || !(parent instanceof Layout))
            return
        Layout.minimumHeight += 1
        Layout.minimumHeight -= 1
    }

    color: Theme.text
    font.pixelSize: Theme.bodySize
    fontSizeMode: width > 0 && (fit !== Text.Fit || height > 0) ? fit : Text.FixedSize
    wrapMode: lines === 1 ? Text.NoWrap : Text.Wrap
    elide: lines > 0 ? Text.ElideRight : Text.ElideNone
    maximumLineCount: lines > 0 ? lines : undefined
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Layout.fillWidth: true
    onLineCountChanged: Qt.callLater(remeasure) // qmllint disable type
}
