pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The shop: the timed offers on top, then coins, the coins-for-tickets exchange, the free coins and VIP at the bottom.
Page {
    id: view

    required property ShopPanel controller

    bottomInset: Theme.footerHeight

    function scrollToTarget() {
        const bottom = Math.max(scrollView.contentHeight - scrollView.height, 0);
        scrollTween.to = (1 - view.controller.scrollTarget) * bottom;
        scrollTween.restart();
    }

    function jumpTo(section) {
        const bottom = Math.max(scrollView.contentHeight - scrollView.height, 0);
        scrollTween.to = Math.min(section.y, bottom);
        scrollTween.restart();
    }

    Component.onCompleted: if (controller.scrollRequests > 0) Qt.callLater(scrollToTarget) // qmllint disable type

    Connections {
        target: view.controller
        function onScrollRequested() { Qt.callLater(view.scrollToTarget) } // qmllint disable type
    }

    RowLayout {
        objectName: "sectionButtons"
        spacing: Theme.gap

        QuietButton {
            objectName: "coinSectionBtn"
            textKey: "Coin"
            art: "coin"
            compact: true
            onPressed: view.controller.OnPointerDownOnCoin()
            onClicked: view.jumpTo(coinsHeader)
        }
        QuietButton {
            objectName: "ticketSectionBtn"
            visible: view.controller.coinToTicketPacksPanel.active
            textKey: "Energy"
            art: "ticket"
            compact: true
            onPressed: view.controller.OnPointerDownOnTicket()
            onClicked: view.jumpTo(ticketsHeader)
        }
        QuietButton {
            objectName: "vipSectionBtn"
            textKey: "Header_Vip"
            art: "crown"
            compact: true
            onPressed: view.controller.OnPointerDownOnVip()
            onClicked: view.jumpTo(vipHeader)
        }
    }

    ScrollColumn {
        id: scrollView

        objectName: "scrollView"
        Layout.fillWidth: true
        Layout.fillHeight: true

        NumberAnimation on contentY {
            id: scrollTween

            running: false
            duration: 500
            easing.type: Easing.OutCubic
        }

        ColumnLayout {
            objectName: "contentList"
            spacing: Theme.gap
            Layout.fillWidth: true

            Repeater {
                model: view.controller.specialOffers

                delegate: SpecialOfferInShopCard {}
            }

            TitleLabel { id: coinsHeader; objectName: "coinsHeader"; textKey: "Coin" }
            GridLayout {
                objectName: "coinPacksPanel"
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    model: view.controller.coinPacksPanel.packs

                    delegate: ShopPackCard {}
                }
            }

            TitleLabel {
                id: ticketsHeader

                objectName: "ticketsHeader"
                textKey: "Energy"
                visible: view.controller.coinToTicketPacksPanel.active
            }
            GridLayout {
                objectName: "coinToTicketPacksPanel"
                visible: view.controller.coinToTicketPacksPanel.active
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    model: view.controller.coinToTicketPacksPanel.packs

                    delegate: ShopPackCard { buys: true }
                }
            }

            ViewHost {
                objectName: "freeCoinPanel"
                content: view.controller.freeCoinPanel
                visible: view.controller.freeCoinPanel !== null
                Layout.fillWidth: true
            }

            RowLayout {
                id: vipHeader

                spacing: Theme.gap

                TitleLabel { objectName: "vipHeader"; textKey: "Header_Vip" }
                IconButton {
                    objectName: "vipDescriptionsButton"
                    glyph: "info"
                    textKey: "Shop_Vip_Perks"
                    onClicked: view.controller.vipPacksPanel.VipDescriptionsClicked()
                }
            }
            GridLayout {
                objectName: "vipPacksPanel"
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
                Layout.fillWidth: true

                Repeater {
                    model: view.controller.vipPacksPanel.packs

                    delegate: ShopPackCard {}
                }
            }
        }
    }
}
