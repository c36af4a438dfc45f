import QtQuick

// A card in the middle of the dimmed screen. Its children form a column that scrolls when it is too tall.
// The window's logic drives `dim` and `popScale` to make it pop in.
Item {
    id: popup

    default property alias content: column.content
    property alias titleKey: label.textKey
    property alias title: label.text
    property color accent: Theme.brand
    property bool closable: true
    property string closeName: "closeBtn"
    property string dimName: "bgBtn"
    property alias spacing: column.spacing
    // Items that are placed freely over the card and the dimmed screen.
    property alias overlay: overlay.data
    property real dim: Theme.popupDim
    property real popScale: 1

    signal closeClicked
    signal dimClicked

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: popup.dim
    }
    TapBlocker {
        objectName: popup.dimName
        onClicked: popup.dimClicked()
    }

    Slab {
        id: card

        readonly property real headroom: popup.title ? ribbon.y + ribbon.height + Theme.wideGap
                                       : popup.closable ? Theme.largeIcon : Theme.pageMargin + Theme.tinyGap

        anchors.centerIn: parent
        width: Theme.popupWidth
        height: Math.min(headroom + column.implicitHeight + Theme.pageMargin + lip, popup.height - 2 * Theme.touchTarget)
        radius: Theme.popupRadius
        lip: Theme.lip * 1.5
        lipColor: Theme.dark ? Theme.outline : Theme.surfaceLip
        border.color: Theme.outline
        border.width: Theme.dark ? Theme.stroke : 0
        scale: popup.popScale

        TapBlocker { onPressed: popup.forceActiveFocus() }

        Slab {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            y: -Theme.pageMargin
            width: Math.min(Math.max(label.implicitWidth + 2 * Theme.popupRadius, card.width / 2),
                            card.width - 2 * (popup.closable ? Theme.smallPicture : Theme.pageMargin))
            height: Theme.touchTarget
            radius: Theme.pageMargin
            color: popup.accent
            lipColor: Theme.lipOf(popup.accent)
            glossy: true
            visible: popup.title !== ""

            TitleLabel {
                id: label

                objectName: "titleText"
                anchors.fill: parent
                anchors.leftMargin: Theme.wideGap
                anchors.rightMargin: Theme.wideGap
                lines: 1
                centered: true
                color: Theme.textOn(popup.accent)
                fit: Text.HorizontalFit
                minimumPixelSize: Theme.captionSize
            }
        }

        ScrollColumn {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.pageMargin
            anchors.topMargin: card.headroom
            spacing: Theme.wideGap
        }

        IconButton {
            objectName: popup.closeName
            anchors { right: parent.right; top: parent.top; rightMargin: -Theme.wideGap; topMargin: -Theme.pageMargin }
            glyph: "close"
            textKey: "Close"
            color: Theme.danger
            round: true
            visible: popup.closable
            onClicked: popup.closeClicked()
        }
    }

    Item {
        id: overlay

        anchors.fill: parent
    }
}
