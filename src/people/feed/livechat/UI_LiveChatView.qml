import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The live chat on a page of its own.
Page {
    id: view

    required property UI_LiveChat controller

    titleKey: "Live_Chat"
    backName: "backButton"
    margin: 0
    bottomInset: 0
    onBackClicked: view.controller.Back()

    ViewHost {
        objectName: "livechatPanel"
        content: view.controller.livechatPanel
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
