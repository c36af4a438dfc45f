import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Progression

// One mission: its icon, title and bar, its reward, and the way on: play it while it is open, claim it once done.
Card {
    id: row

    required property DailyMissionItem modelData

    objectName: "missionItem"

    RowLayout {
        spacing: Theme.gap

        RemotePicture {
            objectName: "icon"
            path: row.modelData.icon
            size: Theme.smallPicture
            radius: Theme.gap
            placeholderGlyph: "assignment"
        }
        ColumnLayout {
            spacing: Theme.tinyGap

            Label {
                objectName: "descText"
                text: row.modelData.descText
                lines: 2
                font.bold: true
            }
            RowLayout {
                spacing: Theme.gap

                ProgressBar {
                    objectName: "filler"
                    value: row.modelData.filler
                    text: row.modelData.fillerText
                    fillColor: Theme.success
                }
                PriceChip {
                    objectName: "rewardText"
                    art: row.modelData.xpIcon ? "xp" : "coin"
                    amount: row.modelData.rewardText
                    visible: row.modelData.coinIcon || row.modelData.xpIcon
                }
            }
        }
        PrimaryButton {
            objectName: "goBtn"
            textKey: "Mission_Go"
            glyph: "arrow_forward"
            compact: true
            visible: row.modelData.goBtn
            Layout.fillWidth: false
            onClicked: row.modelData.GoClicked()
        }
        RewardButton {
            objectName: "claimBtn"
            textKey: "Claim_Reward"
            glyph: "redeem"
            compact: true
            visible: row.modelData.claimBtn
            Layout.fillWidth: false
            onClicked: row.modelData.ClaimClicked()
        }
        Glyph {
            objectName: "claimedMark"
            name: "check_circle"
            color: Theme.success
            size: Theme.largeIcon
            visible: !row.modelData.goBtn && !row.modelData.claimBtn
        }
    }
}
