pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The dig-map event: the shovels and the free one, the pieces of the map, the time left, and the map with its spots.
Page {
    id: view

    required property Window_ZurEvent controller

    titleKey: "Zur_Event"
    bottomInset: Theme.footerHeight
    spacing: Theme.gap
    onBackClicked: view.controller.Back()
    actions: [
        IconButton {
            objectName: "helpBtn"
            glyph: "help_outline"
            textKey: "Zur_Help"
            onClicked: view.controller.HelpClicked()
        },
        IconButton {
            objectName: "collectiblesBtn"
            glyph: "collections"
            textKey: "Zur_Collectibles"
            onClicked: view.controller.CollectiblesClicked()

            Item {
                anchors { top: parent.top; right: parent.right }
                visible: view.controller.redDot

                RedDot { objectName: "redDot" }
            }
        }
    ]

    RowLayout {
        spacing: Theme.gap

        Card {
            id: shovels

            objectName: "shovels"
            Layout.fillWidth: false

            RowLayout {
                id: shovelsHolder

                spacing: Theme.tinyGap

                Glyph { name: "hardware"; color: Theme.primary }
                TitleLabel {
                    objectName: "shovelText"
                    text: Texts.Number(view.controller.shovelText)
                    lines: 1
                    Layout.fillWidth: false
                }

                SequentialAnimation on scale {
                    id: shovelsBounce

                    running: false
                    NumberAnimation { to: 1.1; duration: 150 }
                    NumberAnimation { to: 1; duration: 300 }
                }
            }
        }
        RewardButton {
            objectName: "videoBtn"
            visible: view.controller.videoReady
            textKey: "Zur_FreeShovel"
            glyph: "smart_display"
            compact: true
            onClicked: view.controller.WatchAd()
        }
        RowLayout {
            objectName: "videoDeactive"
            visible: !view.controller.videoReady
            spacing: Theme.tinyGap
            Layout.fillWidth: true

            Glyph { name: "smart_display"; color: Theme.mutedText }
            CaptionLabel {
                objectName: "videoTimer"
                text: Texts.Digits(view.controller.videoTimer.text)
                color: Theme.mutedText
                lines: 1
            }
        }
        Item {
            visible: view.controller.videoReady
            Layout.fillWidth: true
        }
        Card {
            objectName: "pieces"
            Layout.fillWidth: false

            RowLayout {
                id: piecesHolder

                spacing: Theme.tinyGap

                Glyph { name: "extension"; color: Theme.reward }
                TitleLabel {
                    id: dnaText

                    objectName: "dnaText"
                    text: Texts.Digits(view.controller.map.dnaText)
                    lines: 1
                    Layout.fillWidth: false
                }

                SequentialAnimation on scale {
                    id: piecesBounce

                    running: false
                    NumberAnimation { to: 1.1; duration: 150 }
                    NumberAnimation { to: 1; duration: 300 }
                }
            }
        }
    }

    RowLayout {
        visible: view.controller.loaded
        spacing: Theme.tinyGap

        Glyph { name: "timer"; color: Theme.mutedText; size: Theme.bodySize }
        CountDownLabel {
            objectName: "timer"
            until: view.controller.endsAt
            format: CountDown.TimeWithDay
            color: Theme.mutedText
        }
    }

    ZurMap {
        id: map

        objectName: "map"
        map: view.controller.map
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    overlay: [
        // The prizes fly over the whole window, from their spot to the counter that takes them.
        Repeater {
            model: view.controller.map.flights

            delegate: PrizeFlight {
                required property QtObject modelData

                prize: modelData as DNA_PrizeItem_VFX
                host: map
                target: prize && prize.isShovel ? shovels : dnaText
            }
        },
        // The help and its picture, made each time it opens: few open it, and the picture is as wide as the window.
        OnDemand {
            wanted: view.controller.helpShown

            Item {
                objectName: "help"
                anchors.fill: parent

                TapArea {
                    objectName: "helpCloseBg"
                    anchors.fill: parent
                    text: Texts.Get("Close")
                    pressScale: 1
                    onClicked: view.controller.CloseHelp()

                    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: Theme.popupDim }
                }
                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.pageMargin
                    spacing: Theme.gap

                    RemotePicture {
                        objectName: "hempImag"
                        path: view.controller.helpImage
                        size: parent.width
                        radius: Theme.cardRadius
                        placeholderGlyph: "help_outline"
                        Layout.alignment: Qt.AlignHCenter
                    }
                    PrimaryButton {
                        objectName: "helpCloseBtn"
                        textKey: "OK"
                        onClicked: view.controller.CloseHelp()
                    }
                }
            }
        }
    ]

    Connections {
        target: view.controller.map

        function onFlightsChanged() {
            if (view.controller.map.piecesArrived !== map.piecesSeen) {
                map.piecesSeen = view.controller.map.piecesArrived
                piecesBounce.restart()
            }
            if (view.controller.map.shovelsArrived !== map.shovelsSeen) {
                map.shovelsSeen = view.controller.map.shovelsArrived
                shovelsBounce.restart()
            }
        }
    }
}
