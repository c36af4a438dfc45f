import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// One offer of the free-coins section: what to do, and the coins it pays.
ListRow {
    id: offer

    required property EachFreeCoinButton button

    visible: button.active
    Layout.preferredWidth: 1
    onClicked: offer.button.Clicked()

    PriceChip {
        objectName: "coinsText"
        text: Texts.Digits(offer.button.coinsText)
    }
}
