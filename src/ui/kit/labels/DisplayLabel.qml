import QtQuick

// Big outlined lettering for a celebration, readable on any art.
TitleLabel {
    centered: true
    color: Theme.white
    outlineIndex: 2
    font.pixelSize: Theme.displaySize
}
