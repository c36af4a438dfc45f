import QtQuick
import Pimora.Ui
import Pimora.Shell

Backdrop {
    required property StartCover controller

    anchors.fill: parent
}
