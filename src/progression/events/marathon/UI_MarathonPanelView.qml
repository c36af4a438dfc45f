pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Progression

// The marathon's wheel with the player's wins above it, the roll and play buttons below, and the leaders with the
// prizes of their places.
Page {
    id: view

    required property UI_MarathonPanel controller

    objectName: "marathonPanel"
    title: controller.marathonName
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ScrollColumn {
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Art { name: "crown"; size: Theme.largeIcon }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true

                CaptionLabel { textKey: "Marathon_Wins"; color: Theme.mutedText }
                DisplayLabel { objectName: "winCount"; text: view.controller.winCount || Texts.Number(0) }
            }
            Rectangle {
                objectName: view.controller.plusShown ? "plusAnim" : "minusAnim"
                visible: view.controller.plusShown || view.controller.minusShown
                implicitWidth: Theme.largeIcon * 1.4
                implicitHeight: implicitWidth
                // Hidden but for a moment after a spin, and the software renderer draws a rounded rectangle's corners
                // even then.
                radius: visible ? width / 2 : 0
                color: view.controller.plusShown ? Theme.success : Theme.danger

                TitleLabel {
                    anchors.centerIn: parent
                    text: Texts.Digits(view.controller.plusShown ? "+1" : "−1")
                    color: Theme.accentText
                }
                SequentialAnimation on scale {
                    running: view.controller.plusShown || view.controller.minusShown
                    loops: 3
                    NumberAnimation { from: 0.6; to: 1.15; duration: 500; easing.type: Easing.OutBack }
                    NumberAnimation { to: 0.9; duration: 500; easing.type: Easing.InOutQuad }
                }
            }
            QuietButton {
                objectName: "showLeaderboardBtn"
                textKey: "Marathon_Board"
                glyph: "leaderboard"
                onClicked: view.controller.OpenLeaderboard()
            }
        }

        MarathonWheel {
            controller: view.controller
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(view.width - 2 * Theme.pageMargin, 900)
            Layout.preferredHeight: Layout.preferredWidth
            Layout.topMargin: Theme.wideGap
        }

        // Side by side while both captions fit whole, and one above the other when they would be cut.
        GridLayout {
            id: actions

            columns: startGameBtn.visible && startGameBtn.implicitWidth + columnSpacing
                     + (rollBtn.visible ? rollBtn.implicitWidth : deactiveButton.implicitWidth) > width ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap

            SuccessButton {
                id: startGameBtn

                objectName: "startGameBtn"
                visible: view.controller.startGameShown
                textKey: "Marathon_Play"
                glyph: "play_arrow"
                Layout.fillWidth: true
                onClicked: view.controller.StartGameFromMarathon()
            }
            PrimaryButton {
                id: rollBtn

                objectName: "rollBtn"
                visible: view.controller.rollShown
                text: Texts.Get("Marathon_Roll_Cost", [view.controller.deactiveButtonText, view.controller.costText])
                art: "coin"
                Layout.fillWidth: true
                onClicked: view.controller.Roll()
            }
            ChunkyButton {
                id: deactiveButton

                objectName: "deactiveButton"
                visible: !view.controller.rollShown
                text: view.controller.deactiveButtonText
                color: Theme.disabled
                textColor: Theme.mutedText
                enabled: false
                Layout.fillWidth: true
            }
        }

        Card {
            Layout.fillWidth: true
            spacing: Theme.tinyGap

            HeadingLabel { textKey: "Marathon_Top" }
            // Counted, as the wheel's slots are: new rows change the rows in place.
            Repeater {
                model: view.controller.topList.length

                RowLayout {
                    id: top

                    required property int index
                    readonly property var modelData: view.controller.topList[index]

                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Label { objectName: "ranks"; text: top.modelData.rank; font.bold: true }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true

                        Label { objectName: "names"; text: top.modelData.name; lines: 1 }
                        CaptionLabel {
                            objectName: "headlines"
                            visible: text !== ""
                            text: top.modelData.headline
                            color: top.modelData.hasHeadline ? Theme.headline : Theme.noHeadline
                        }
                    }
                    CaptionLabel { objectName: "scores"; text: top.modelData.score; color: Theme.mutedText }
                    PriceChip {
                        objectName: "prizes"
                        visible: top.modelData.prize !== ""
                        text: top.modelData.prize
                    }
                }
            }
        }
    }
}
