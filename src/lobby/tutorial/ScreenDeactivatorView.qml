import QtQuick
import Pimora.Ui
import Pimora.Lobby

TapBlocker {
    required property ScreenDeactivator controller
}
