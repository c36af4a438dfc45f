pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The shop: the timed offers on top, then coins, the coins-for-tickets exchange, the free coins and VIP at the bottom.
// The sections below the coins are made as the player scrolls down to them, half a screen before they come into sight.
Page {
    id: view

    required property ShopPanel controller
    // A section that is still to be made, or that moves as the offers come in, is followed to where it lands.
    property Item jumpSection: null
    property real jumpFrom: 0
    property real jumpProgress: 0

    bottomInset: Theme.footerHeight

    function scrollToTarget() {
        const bottom = Math.max(scrollView.contentHeight - scrollView.height, 0);
        jumpTween.stop();
        scrollTween.to = (1 - view.controller.scrollTarget) * bottom;
        scrollTween.restart();
    }

    function jumpTo(section) {
        controller.MakeAllSections();
        scrollTween.stop();
        jumpSection = section;
        jumpFrom = scrollView.contentY;
        jumpTween.restart();
    }

    onJumpProgressChanged: {
        if (!jumpSection)
            return;
        const bottom = Math.max(scrollView.contentHeight - scrollView.height, 0);
        scrollView.contentY = jumpFrom + (Math.min(jumpSection.y, bottom) - jumpFrom) * jumpProgress;
    }

    NumberAnimation {
        id: jumpTween

        target: view
        property: "jumpProgress"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutCubic
    }

    function makeWhatComesIntoSight() {
        if (controller.madeSections < 3
                && scrollView.contentY + 1.5 * scrollView.height >= scrollView.contentHeight) {
            controller.MakeNextSection();
            Qt.callLater(makeWhatComesIntoSight); // qmllint disable type
        }
    }

    Component.onCompleted: {
        if (controller.scrollRequests > 0)
            Qt.callLater(scrollToTarget); // qmllint disable type
        Qt.callLater(makeWhatComesIntoSight); // qmllint disable type
    }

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
        onContentYChanged: view.makeWhatComesIntoSight()
        onHeightChanged: Qt.callLater(view.makeWhatComesIntoSight) // qmllint disable type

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
            OnDemand {
                wanted: view.controller.madeSections >= 1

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
            }

            OnDemand {
                wanted: view.controller.madeSections >= 2

                ViewHost {
                    objectName: "freeCoinPanel"
                    content: view.controller.freeCoinPanel
                    visible: view.controller.freeCoinPanel !== null
                    Layout.fillWidth: true
                }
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
            OnDemand {
                wanted: view.controller.madeSections >= 3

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
}
