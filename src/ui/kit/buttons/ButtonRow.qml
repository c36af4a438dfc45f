import QtQuick
import QtQuick.Layouts

// Buttons side by side. They are equally wide unless a caption needs more than its share.
RowLayout {
    id: row

    function shareWidth() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child instanceof TapArea && child.Layout.fillWidth)
                child.Layout.preferredWidth = Qt.binding(() => Math.max(child.implicitWidth, Theme.largePicture))
        }
    }

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false
    Component.onCompleted: shareWidth()
}
