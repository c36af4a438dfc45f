pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// The bar of the four milestones of gifts received, each with its reward, its target and its claim.
ColumnLayout {
    id: milestones

    required property UI_GiftEventMainPanel controller

    spacing: Theme.tinyGap

    RowLayout {
        spacing: Theme.tinyGap

        RemotePicture {
            objectName: "receivedIconInMilestine"
            path: milestones.controller.receivedIcon
            size: Theme.icon
            placeholderGlyph: "favorite"
        }
        ProgressBar {
            objectName: "msBarFill"
            value: milestones.controller.msBarFill
            fillColor: Theme.reward
        }
    }
    RowLayout {
        spacing: Theme.tinyGap

        Repeater {
            model: milestones.controller.milestones

            delegate: ColumnLayout {
                id: place

                required property int index
                required property var modelData

                objectName: "milestone" + index
                spacing: 0
                opacity: modelData.present ? 1 : 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                // The stars stay in one line whether or not a claim hangs below them.
                Layout.alignment: Qt.AlignTop

                RemotePicture {
                    objectName: "milestoneImage"
                    path: milestones.controller.milestoneImage
                    size: Theme.largeIcon
                    placeholderGlyph: "star"
                    Layout.alignment: Qt.AlignHCenter
                }
                CaptionLabel {
                    objectName: "msRewardTexts"
                    text: "+ " + Texts.Number(place.modelData.reward)
                    color: Theme.reward
                    font.bold: true
                    centered: true
                    lines: 1
                }
                CaptionLabel {
                    objectName: "msTargetTexts"
                    text: place.modelData.claimed ? "دریافت شده"
                                                  : Texts.Number(place.modelData.target)
                    color: Theme.mutedText
                    centered: true
                    lines: 1
                }
                // Within its own quarter of the row, so that two claims side by side never touch.
                RewardButton {
                    objectName: "msClaimBtns"
                    textKey: "Board_Claim"
                    compact: true
                    horizontalPadding: Theme.tinyGap
                    visible: place.modelData.present && place.modelData.claimable
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    onClicked: milestones.controller.ClaimBtnClicked(place.index)
                }
            }
        }
    }
}
