import QtQuick
import Pimora.Ui
import Pimora.Games

Item {
    id: root

    required property NegativePointVfx controller

    ZelkorPointsChip {
        id: chip

        objectName: "negativePointChip"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 2 / 3
        points: root.controller.negativePoint
        pointsName: "negativePointText"
        lost: true
    }

    SequentialAnimation {
        running: true

        NumberAnimation { target: chip; property: "scale"; from: 2.5; to: 1; duration: Theme.pointDuration; easing.type: Easing.OutBounce }
        PauseAnimation { duration: Theme.spinDuration }
        ParallelAnimation {
            NumberAnimation { target: chip; property: "y"; to: Theme.picture; duration: Theme.pointDuration; easing.type: Easing.InBack }
            NumberAnimation { target: chip; property: "rotation"; to: 25; duration: Theme.pointDuration }
            NumberAnimation { target: chip; property: "opacity"; to: 0; duration: Theme.pointDuration; easing.type: Easing.InQuart }
        }
    }
}
