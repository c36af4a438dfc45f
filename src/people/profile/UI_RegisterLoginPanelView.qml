import QtQuick
import Pimora.Ui
import Pimora.People

// The own profile's main page. Hidden while a flow shows one of the other pages alone.
Page {
    id: view

    required property UI_RegisterLoginPanel controller

    visible: view.controller.mainPageShown
    titleKey: "Chat_Profile"
    onBackClicked: view.controller.Back()

    Spacer {}
}
