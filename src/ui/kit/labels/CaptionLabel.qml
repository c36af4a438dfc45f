import QtQuick

Label {
    color: Theme.mutedText
    font.pixelSize: Theme.captionSize
}
