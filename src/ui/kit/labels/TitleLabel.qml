import QtQuick

Label {
    font.pixelSize: Theme.titleSize
    font.bold: true
    Accessible.role: Accessible.Heading
}
