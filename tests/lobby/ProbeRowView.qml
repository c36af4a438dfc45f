import QtQuick
import Pimora.Ui

Label {
    required property QtObject controller

    text: controller.objectName
}
