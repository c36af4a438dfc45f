pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The dig-map event's collectibles: the bar of pieces found over its three milestones, and a row for each avatar.
Page {
    id: view

    required property Window_ZurCollectibles controller

    titleKey: "Zur_Collectibles"
    bottomInset: Theme.footerHeight
    spacing: Theme.gap
    onBackClicked: view.controller.Back()

    Card {
        RowLayout {
            spacing: Theme.tinyGap

            Glyph { name: "extension"; color: Theme.reward }
            HeadingLabel {
                objectName: "collectedText"
                text: Texts.Get("Zur_Pieces_Found", [Texts.Number(view.controller.collected)])
                lines: 1
            }
        }
        ProgressBar {
            objectName: "milestoneFill"
            value: view.controller.milestoneFill
            fillColor: Theme.reward
        }
        // The milestones stand where the bar reaches them: at a fifth, at half and at its end.
        Item {
            implicitHeight: childrenRect.height
            Layout.fillWidth: true

            Repeater {
                model: view.controller.milestones

                delegate: ColumnLayout {
                    id: milestone

                    required property int index
                    required property var modelData

                    readonly property real along: [0.2, 0.5, 1][index]

                    objectName: "milestone" + index
                    visible: modelData.present
                    spacing: 0
                    width: Theme.largeIcon * 2.4
                    x: Math.max(0, Math.min(parent.width - width, (Theme.rtl ? 1 - along : along) * parent.width - width / 2))

                    CaptionLabel {
                        objectName: "requiredText"
                        text: Texts.Number(milestone.modelData.required)
                        font.bold: true
                        centered: true
                        lines: 1
                    }
                    RowLayout {
                        spacing: Theme.tinyGap
                        Layout.alignment: Qt.AlignHCenter

                        Art { name: "coin"; size: Theme.smallIcon }
                        CaptionLabel {
                            objectName: "coinRewardText"
                            text: Texts.Number(milestone.modelData.coinReward)
                            lines: 1
                            Layout.fillWidth: false
                        }
                    }
                    RowLayout {
                        spacing: Theme.tinyGap
                        Layout.alignment: Qt.AlignHCenter

                        Glyph { name: "hardware"; color: Theme.primary; size: Theme.smallIcon }
                        CaptionLabel {
                            objectName: "shovelRewardText"
                            text: Texts.Number(milestone.modelData.shovelReward)
                            lines: 1
                            Layout.fillWidth: false
                        }
                    }
                    // Made only while the milestone can be claimed.
                    OnDemand {
                        wanted: milestone.modelData.claimBtn

                        RewardButton {
                            objectName: "claimBtn"
                            textKey: "Board_Claim"
                            compact: true
                            Layout.alignment: Qt.AlignHCenter
                            Layout.fillWidth: false
                            onClicked: view.controller.ClaimMilestone(milestone.index)
                        }
                    }
                    Glyph {
                        objectName: "claimedObj"
                        visible: milestone.modelData.claimedObj
                        name: "check_circle"
                        color: Theme.success
                        Layout.alignment: Qt.AlignHCenter
                    }
                }
            }
        }
    }

    ItemList {
        objectName: "collectiblesParent"
        model: view.controller.rows
        emptyKey: "Zur_No_Avatars"
        emptyArt: "empty"

        delegate: ListRow {
            id: row

            required property QtObject modelData
            readonly property ZurCollectibleItem item: modelData as ZurCollectibleItem

            objectName: "collectibleItem"
            width: ListView.view.width
            tappable: item?.done ?? false
            chevron: tappable
            onClicked: item?.Clicked()
            leading: RemotePicture {
                objectName: "catImg"
                path: row.item?.catImg ?? ""
                size: Theme.picture
                circle: true
                placeholderGlyph: "pets"

                Item {
                    anchors { top: parent.top; right: parent.right }
                    visible: row.item?.redDot ?? false

                    RedDot { objectName: "redDot" }
                }
            }

            ColumnLayout {
                spacing: Theme.tinyGap
                Layout.preferredWidth: Theme.picture * 2.4

                RowLayout {
                    objectName: "progressHolder"
                    visible: !(row.item?.done ?? true)
                    spacing: Theme.tinyGap

                    RemotePicture {
                        objectName: "dnaImg"
                        path: row.item?.dnaImg ?? ""
                        size: Theme.icon
                        placeholderGlyph: "extension"
                    }
                    CaptionLabel {
                        objectName: "progressText"
                        text: row.item?.progressText ?? ""
                        lines: 1
                    }
                }
                ProgressBar {
                    objectName: "progressFill"
                    visible: !(row.item?.done ?? true)
                    value: row.item?.progressFill ?? 0
                    fillColor: Theme.reward
                }
                CaptionLabel {
                    objectName: "done"
                    visible: row.item?.done ?? false
                    text: Texts.Get("Zur_Avatar_Done")
                    color: Theme.success
                    font.bold: true
                    lines: 1
                }
            }
        }
    }
}
