import QtQuick
import Pimora.Ui
import Pimora.Shell

// The root of a pop-up window's view. It pops in as the window opens, and its close button is back.
PopupCard {
    required property UI_WindowBase window

    dim: window.popup.dim
    popScale: window.popup.scale
    onCloseClicked: window.Back()
}
