import QtQuick
import QtQuick.Layouts
import Pimora.Ui

// Points that are won or lost, with their sign.
Slab {
    id: chip

    property int points
    property string pointsName
    property bool lost: false
    readonly property color ink: lost ? Theme.accentText : Theme.rewardText

    implicitWidth: figure.implicitWidth + 2 * Theme.wideGap
    implicitHeight: Theme.smallPicture - Theme.tinyGap
    radius: Theme.pageMargin
    color: lost ? Theme.danger : Theme.reward
    lipColor: Theme.lipOf(color)
    glossy: true

    // A sign stands on the left in both languages.
    RowLayout {
        id: figure

        anchors.centerIn: parent
        spacing: 0
        LayoutMirroring.enabled: false

        Glyph { name: chip.lost ? "remove" : "add"; size: Theme.smallIcon; color: chip.ink }
        TitleLabel { objectName: chip.pointsName; text: Texts.Number(chip.points); lines: 1; color: chip.ink }
    }
}
