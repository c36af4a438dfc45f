import QtQuick
import Pimora.Ui
import Pimora.Lobby

Page {
    id: view

    required property PublicWebViewPanel controller

    titleKey: "App_Name"
    backName: "backButton"
    margin: 0
    topInset: Theme.gap
    bottomInset: 0
    onBackClicked: controller.Back()

    WebSheet { webView: view.controller.webView }
}
