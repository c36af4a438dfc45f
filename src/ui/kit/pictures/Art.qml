import Pimora.Ui

// A drawing of assets/art by its name, rendered for the pixels that it covers.
ArtItem {
    property real size: Theme.icon

    implicitWidth: size
    implicitHeight: size
}
