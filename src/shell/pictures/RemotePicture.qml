import QtQuick
import Pimora.Ui
import Pimora.Shell

// A picture of the content server, with a placeholder until it has come and for good when it does not.
ImageSetter {
    id: picture

    property real size: Theme.picture
    property bool circle: false
    // A drawing of assets/art to stand in for the picture, in place of the tile.
    property string placeholder
    // The glyph on the tile. With neither, as suits a decoration, nothing stands in.
    property string placeholderGlyph: "image"

    implicitWidth: size
    implicitHeight: size
    radius: circle ? Math.min(width, height) / 2 : 0
    fillMode: radius > 0 ? PictureItem.Crop : PictureItem.Fit

    Rounded {
        objectName: "placeholder"
        anchors.fill: parent
        radius: picture.radius || Theme.smallRadius
        color: picture.placeholder || !picture.placeholderGlyph ? "transparent" : Theme.well
        visible: !picture.ready

        Art {
            anchors.fill: parent
            name: picture.placeholder
        }
        // Laid out once the layouts have placed the picture, rather than at each size on the way. Until then it is
        // of a size whose font the start has made: at the unplaced size of one, its empty text loaded a font of its own.
        Glyph {
            anchors.centerIn: parent
            name: picture.placeholder || !picture.placed ? "" : picture.placeholderGlyph
            size: picture.placed
                  ? Math.max(1, Math.min(Theme.largeIcon, picture.placedSize.width / 2, picture.placedSize.height / 2))
                  : Theme.largeIcon
            color: Theme.primaryOutline
        }
    }
}
