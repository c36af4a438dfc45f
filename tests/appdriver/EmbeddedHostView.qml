import QtQuick
import Pimora.Ui

Item {
    id: view

    required property QtObject controller

    anchors.fill: parent

    Backdrop { anchors.fill: parent }
    ViewHost {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.bottomMargin: view.controller.contentHeight > 0 ? 0 : Theme.footerHeight
        height: view.controller.contentHeight > 0 ? view.controller.contentHeight
                                                   : parent.height - Theme.headerHeight - Theme.footerHeight
        content: view.controller.content
    }
}
