import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// A push message on the strip. A tap on the card opens its links.
StripCard {
    id: root

    required property PushNotice controller

    objectName: "pushNotice"
    notice: controller
    text: controller.title
    onClicked: root.controller.Clicked()

    GlyphTile {
        name: "notifications"
        size: Theme.smallPicture
    }
    ColumnLayout {
        spacing: 0

        Label {
            objectName: "titleText"
            text: root.controller.title
            font.bold: true
            lines: 1
        }
        CaptionLabel {
            objectName: "bodyText"
            text: root.controller.body
            lines: 2
        }
    }
    IconButton {
        objectName: "dismissButton"
        textKey: "Close"
        glyph: "close"
        flat: true
        onClicked: root.controller.Disappear()
    }
}
