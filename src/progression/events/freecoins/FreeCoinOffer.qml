import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// One offer of the free-coins section, as a tile: what to do, and the coins it pays.
TapArea {
    id: offer

    required property EachFreeCoinButton button
    property string glyph
    property color tint: Theme.primary

    visible: button.active
    padding: Theme.gap
    topPadding: Theme.gap + slab.drop
    bottomPadding: Theme.gap + slab.lip - slab.drop
    pressScale: 1
    background: slab
    contentItem: content
    Layout.fillWidth: true
    Layout.fillHeight: true // as high as the wheel beside it
    Layout.preferredWidth: 1
    onClicked: offer.button.Clicked()

    Slab {
        id: slab

        lip: Theme.lip * 0.75
        border.color: Theme.outline
        border.width: Theme.stroke / 2
        sunk: offer.down
    }

    ColumnLayout {
        id: content

        spacing: Theme.tinyGap

        GlyphTile {
            name: offer.glyph
            tint: offer.tint
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            text: offer.text
            lines: 2
            centered: true
            font.bold: true
        }
        PriceChip {
            objectName: "coinsText"
            text: Texts.Digits(offer.button.coinsText)
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
