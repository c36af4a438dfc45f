pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

WindowCard {
    id: root

    required property Window_Rate controller

    window: controller
    titleKey: "Rate_Title"
    onDimClicked: controller.Back()

    Art { name: "rate"; size: Theme.largePicture; Layout.alignment: Qt.AlignHCenter }
    Label { textKey: "Rate_Question"; centered: true }
    Row {
        objectName: "stars"
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: root.controller.starCount

            TapArea {
                id: star

                required property int index

                objectName: "star" + (index + 1)
                textKey: "Rate_Stars"
                values: [index + 1, root.controller.starCount]
                checked: index < root.controller.rate
                pressScale: 0.8
                onClicked: root.controller.SetStarts(index + 1)

                Art {
                    anchors.centerIn: parent
                    name: star.checked ? "star" : "star-empty"
                    size: Theme.smallPicture
                }
            }
        }
    }
    PrimaryButton {
        objectName: "okBtn"
        textKey: "Rate_Confirm"
        enabled: root.controller.canConfirm
        onClicked: root.controller.OkButton()
    }
}
