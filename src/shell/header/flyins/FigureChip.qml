import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// A gain or a spend on its way: it pops in, follows its figure's motion, rests and fades.
Slab {
    id: chip

    required property ResourceFigure figure
    property alias glyph: sign.name
    property alias restDuration: rest.duration
    readonly property point origin: {
        const landing = figure.box?.landing
        if (!landing)
            return Qt.point(0, 0)
        const from = cornerOf(parent), to = cornerOf(landing)
        return Qt.point(to.x - from.x + landing.width / 2, to.y - from.y + landing.height / 2)
    }

    // Unlike mapToItem, this follows the item when the header is laid out anew, and ignores the shaking of its box.
    function cornerOf(item: Item): point {
        let left = 0, top = 0
        for (let each = item; each; each = each.parent) {
            left += each.x
            top += each.y
        }
        return Qt.point(left, top)
    }

    // Its picture lines up under the box's.
    x: origin.x + figure.motion.position.x + (Theme.rtl ? Theme.titleSize - width : -Theme.titleSize)
    y: origin.y + figure.motion.position.y - height / 2
    width: row.implicitWidth + Theme.gap + Theme.wideGap
    height: Theme.largeIcon + Theme.gap
    radius: height / 2
    lip: Theme.lip / 2
    lipColor: Theme.lipOf(color)
    border { color: Theme.white; width: Theme.stroke }

    NumberAnimation on scale { from: 0.3; to: 1; duration: 2 * Theme.switchDuration; easing.type: Easing.OutBack }
    SequentialAnimation on opacity {
        running: chip.figure.motion.reachedTarget

        PauseAnimation { id: rest }
        NumberAnimation { to: 0; duration: 2 * Theme.switchDuration }
    }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.wideGap }
        spacing: Theme.stroke

        Art { name: chip.figure.art; size: Theme.icon + Theme.tinyGap }
        Glyph { id: sign; size: Theme.smallIcon; color: Theme.textOn(chip.color) }
        TitleLabel { objectName: "amountText"; text: Texts.Number(chip.figure.amount); lines: 1; color: sign.color }
    }
}
