import QtQuick

// A tappable line of text, for a side road such as a forgotten password.
TapArea {
    id: button

    property color color: Theme.primary

    horizontalPadding: Theme.gap

    contentItem: Label {
        text: button.text
        lines: 2
        centered: true
        color: button.color
        font.bold: true
    }
}
