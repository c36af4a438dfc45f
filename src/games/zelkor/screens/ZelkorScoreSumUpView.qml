pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Games

Item {
    id: root

    required property ZelkorScoreSumUp controller

    // From 0 to 3, as the answer's points, the time's and their sum appear in turn.
    property real reveal
    readonly property point target: controller.flight !== 0 ? towardsScore() : Qt.point(0, 0)

    function step(number: int): real {
        return Math.max(0, Math.min(1, reveal - number))
    }
    function towardsScore(): point {
        const score = controller.scoreTarget.landing
        const centre = sumPlace.mapFromItem(score, score.width / 2, score.height / 2)
        return Qt.point(centre.x - sumPlace.width / 2, centre.y - sumPlace.height / 2)
    }

    NumberAnimation on reveal { from: 0; to: 3; duration: Theme.spinDuration }

    // Both sides hold the answer's points, which spring from the button that was pressed.
    Repeater {
        model: [true, false]

        TitleLabel {
            id: springing

            required property bool modelData // true beside Yes
            readonly property real side: springing.modelData !== Theme.rtl ? -1 : 1

            objectName: springing.modelData ? "positivePointLeft" : "positivePointRight"
            visible: springing.modelData === root.controller.saidYes
            x: root.width * (0.5 + springing.side / 4) - width / 2
            y: root.height + Theme.gap - Theme.tinyGap * 1.5 * root.reveal
            text: Texts.Number(root.controller.positivePoint)
            color: Theme.reward
            outlineIndex: 2
            opacity: plate.opacity
        }
    }

    Rectangle {
        id: plate

        objectName: "scoreSumUpPlate"
        anchors { fill: parts; leftMargin: -Theme.wideGap; rightMargin: -Theme.wideGap }
        radius: Theme.pageMargin
        color: Theme.ink
        border.color: Theme.reward
        border.width: Theme.stroke
        opacity: root.controller.showsParts ? root.step(0) : 0

        Behavior on opacity { NumberAnimation { duration: Theme.switchDuration } }
    }

    RowLayout {
        id: parts

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -Theme.wideGap }
        height: Theme.touchTarget + Theme.tinyGap
        spacing: Theme.gap

        Part {
            pointsName: "positivePoint"
            points: root.controller.positivePoint
            textKey: "Zelkor_Answer_Points"
            scale: root.step(0)
            opacity: plate.opacity
        }
        Glyph { name: "add"; size: Theme.smallIcon; color: Theme.reward; scale: root.step(1); opacity: plate.opacity }
        Part {
            pointsName: "timePoint"
            points: root.controller.timePoint
            textKey: "Zelkor_Time_Points"
            scale: root.step(1)
            opacity: plate.opacity
        }
        Glyph { name: "drag_handle"; size: Theme.smallIcon; color: Theme.reward; scale: root.step(2); opacity: plate.opacity }
        Item {
            id: sumPlace

            implicitWidth: sum.implicitWidth
            implicitHeight: sum.implicitHeight

            ZelkorPointsChip {
                id: sum

                objectName: "scoreSumHolder"
                x: root.target.x * root.controller.flight
                y: root.target.y * root.controller.flight
                points: root.controller.scoreSumPoint
                pointsName: "scoreSumPoint"
                scale: root.step(2) * (1 - root.controller.flight / 3)
                opacity: root.controller.hasLanded ? 0 : 1

                Behavior on opacity { NumberAnimation { duration: Theme.switchDuration } }
            }
        }
    }

    component Part: ColumnLayout {
        id: part

        property int points
        property string pointsName
        property string textKey

        spacing: 0

        CaptionLabel { textKey: part.textKey; lines: 1; centered: true; color: Theme.quizCardLip; Layout.preferredHeight: Theme.smallIcon }
        TitleLabel {
            objectName: part.pointsName
            text: Texts.Number(part.points)
            lines: 1
            centered: true
            color: Theme.white
            Layout.preferredHeight: Theme.icon
        }
    }
}
