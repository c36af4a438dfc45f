import QtQuick
import Pimora.Ui
import Pimora.Lobby

Item {
    id: root

    required property UI_InGameTopPanel controller

    readonly property color ink: Theme.textOn(controller.color)

    // The game's colour is the hub's or the page's, and need not be opaque.
    Rectangle {
        objectName: "bgPanel"
        anchors.fill: parent
        color: Theme.background
        visible: root.controller.inSight

        TapBlocker {}
        Rectangle {
            objectName: "topPanelBG"
            anchors.fill: parent
            color: root.controller.color
        }

        TopBar {
            id: topPanel

            objectName: "topPanel"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.tinyGap }
            title: root.controller.gameName
            titleColor: root.ink
            onBackClicked: root.controller.Back()
            actions: IconButton {
                objectName: "optionsBtn"
                glyph: "settings"
                textKey: "InGame_Options"
                onClicked: root.controller.OptionsBtnClicked()
            }
        }

        Item {
            objectName: "runningGamesPanel"
            anchors { left: parent.left; right: parent.right; top: topPanel.bottom; bottom: chatPanels.top }
            clip: true

            WebFrame {
                objectName: "webFrame"
                anchors.fill: parent
                webView: root.controller.webView
            }
            ViewHost {
                anchors.fill: parent
                content: root.controller.nativeGame
            }
            GameLoadingCover {
                objectName: "loadingPanel"
                anchors.fill: parent
                color: root.controller.color
                picture: root.controller.gamePicture
                visible: root.controller.loading
            }
        }

        ViewHost {
            id: chatPanels

            objectName: "chatPanels"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: content ? Theme.gameChatHeight : 0
            content: root.controller.chatPanel
        }
    }
}
