import QtQuick

// A drawing of assets/art by its name, rendered for the pixels that it covers.
Item {
    id: art

    property string name
    property real size: Theme.icon
    property alias fillMode: image.fillMode

    implicitWidth: size
    implicitHeight: size

    Image {
        id: image

        anchors.fill: parent
        source: art.name && width > 0 && height > 0 ? `qrc:/assets/art/${art.name}.svg` : ""
        sourceSize.width: Math.ceil(width * Theme.pixelScale)
        sourceSize.height: Math.ceil(height * Theme.pixelScale)
        fillMode: Image.PreserveAspectFit
    }
}
