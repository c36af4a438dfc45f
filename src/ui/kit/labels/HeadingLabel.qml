import QtQuick

Label {
    font.pixelSize: Theme.headingSize
    font.bold: true
    Accessible.role: Accessible.Heading
}
