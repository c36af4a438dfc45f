import QtQuick
import Pimora.Ui
import Pimora.Games

ViewHost {
    required property ZelkorLogic controller

    content: controller.zelkorUi
}
